#include "stage3/solve_manager_stage3.h"

namespace deguchi {

namespace {

// Puzzles whose buttons get no feedback of their own.
const std::vector<ObjectRef>& no_parts() {
    static const std::vector<ObjectRef> none;
    return none;
}

std::vector<Vec2> box1_rests() {
    std::vector<Vec2> rests;
    for (float y : SolveManager_Stage3::kBox1RowY) rests.push_back({SolveManager_Stage3::kBox1RestX, y});
    return rests;
}

}  // namespace

const std::vector<ClearFlag>& SolveManager_Stage3::clear_flags() {
    static const std::vector<ClearFlag> flags = {
        {"Event_Clearflg_Yashinoki_Box1", &Event_Clearflg_Yashinoki_Box1},
        {"Event_Clearflg_Yashinoki_Box2", &Event_Clearflg_Yashinoki_Box2},
        {"Event_Clearflg_Stone", &Event_Clearflg_Stone},
        {"Event_Clearflg_Box3", &Event_Clearflg_Box3},
        {"Event_Clearflg_Door_Right", &Event_Clearflg_Door_Right},
        {"Event_Clearflg_DoorPipe", &Event_Clearflg_DoorPipe},
        {"Event_Clearflg_Sanbashi_Box", &Event_Clearflg_Sanbashi_Box},
        {"Event_Clearflg_HarpoonLastBox", &Event_Clearflg_HarpoonLastBox},
        {"Event_Clearflg_RoofBox", &Event_Clearflg_RoofBox},
    };
    return flags;
}

SolveManager_Stage3::SolveManager_Stage3()
    : yashinoki_box1(*this, {.name = "Yashinoki_Box1", .judging = Judging::OnJudge, .sequence_name = "Yashinoki_Box1_Event"},
                     WheelEntry(4, 0, 3), Yashinoki_Box1_Button, box1_rests(), {kBox1Notch, 0},
                     {0.2f, Ease::InOutCubic}),
      yashinoki_box2(*this, {.name = "Yashinoki_Box2", .judging = Judging::OnJudge, .sequence_name = "Yashinoki_Box2_Event"},
                     WheelEntry(3, 0, 6), Yashinoki_Box2_Dial, Yashinoki_Box2_DialImage),
      stone(*this, {.name = "Stone", .sequence_name = "Stone_Box_Event"}, 6, no_parts(), "0123"),
      door_box3(*this, {.name = "Box3", .judging = Judging::OnJudge, .sequence_name = "Door_Box3_Event"},
                WheelEntry(4, 0, 7), Door_Box3_Button, 45, {0.2f, Ease::InQuint}),
      door_right(*this, {.name = "Door_Right", .judging = Judging::OnJudge, .sequence_name = "Door_Right_Event"}, 9,
                 Door_Right_Button),
      door_pipe(*this, {.name = "DoorPipe", .sequence_name = "Door_Pipe_Event"}, 6, Door_Pipe_Button, "012"),
      sanbashi_box(*this, {.name = "Sanbashi_Box", .sequence_name = "Sanbashi_Box_Event"}, WheelEntry(4, 0, 4),
                   Sanbashi_Box_Button, Sanbashi_Box_DialImage),
      last_box(*this, {.name = "HarpoonLastBox", .sequence_name = "LastBox_Event"}, 7, LastBox_Button, "0123"),
      roof_box(*this, {.name = "RoofBox", .sequence_name = "RoofBox_Event"}, 6, no_parts(), "012") {
    bind_sequences_and_restores();
}

void SolveManager_Stage3::bind_sequences_and_restores() {}

void SolveManager_Stage3::OnClick_Button_Yashinoki_Box1(int /*ButtonNum*/) {}
void SolveManager_Stage3::OnClick_Button_Yashinoki_Box1_Hantei() {}
void SolveManager_Stage3::OnClick_Button_Yashinoki_Box2(int /*ButtonNum*/) {}
void SolveManager_Stage3::OnClick_Button_Yashinoki_Box2_Hantei() {}
void SolveManager_Stage3::OnClick_Button_Box_Stone(int /*ButtonNum*/) {}
void SolveManager_Stage3::OnClick_Button_Door_Box3(int /*ButtonNum*/) {}
void SolveManager_Stage3::OnClick_Button_Door_Box3_Hantei() {}
void SolveManager_Stage3::OnClick_Button_Door_Right(int /*ButtonNum*/) {}
void SolveManager_Stage3::OnClick_Button_Door_Right_Hantei() {}
void SolveManager_Stage3::OnClick_Button_Door_Pipe(const std::string& /*Mode*/) {}
void SolveManager_Stage3::OnClick_Button_Sanbashi_Box(int /*ButtonNum*/) {}
void SolveManager_Stage3::OnClick_Button_LastBox(const std::string& /*Mode*/) {}
void SolveManager_Stage3::OnClick_Button_RoofBox(const std::string& /*Mode*/) {}
void SolveManager_Stage3::Roof_Box_ButtonSub(const std::string& /*Mode*/) {}

Task SolveManager_Stage3::Yashinoki_Box1_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::Yashinoki_Box2_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::Stone_Box_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::Door_Box3_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::Door_Right_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::Door_Pipe_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::Sanbashi_Box_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::LastBox_Event(std::string /*Mode*/) { co_return; }
Task SolveManager_Stage3::RoofBox_Event(std::string /*Mode*/) { co_return; }

}  // namespace deguchi
