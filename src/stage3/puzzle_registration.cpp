/*
 * Makes the puzzle manager known to the registry: which of its methods can be called by name, and
 * which objects and sprite lists are to be filled in. The operations come first, then the
 * references grouped by puzzle. Three sprite lists are entered as parameters with their own kind,
 * the rest as object references.
 */
#include "stage3/solve_manager_stage3.h"
#include "stage3/stage3_registration.h"

namespace deguchi {

// A handler or field added to SolveManager_Stage3 has to be entered here too if it is to be
// reached by name. Four puzzles have a second operation ending in _Hantei, which judges the entry;
// the others have only the operation that takes their taps.
void register_stage3_puzzle_controllers(ControllerRegistry& registry) {
    using S = SolveManager_Stage3;
    // The order inside some lists matters to the handlers. In Door_Pipe_Button element 0 is the
    // lever and element 1 the valve. In LastBox_Button elements 0 and 1 are the gauges, and 2 and
    // 3 the left and right buttons. RoofBox_Button_Dial holds the handle turned left, turned right
    // and at rest, in that order. Handlers take a button number, a mode string or nothing, and op
    // accepts all three forms.
    add_puzzle_controller_class<S>(registry, "SolveManager_Stage3")
        .op("OnClick_Button_Yashinoki_Box1", &S::OnClick_Button_Yashinoki_Box1)
        .op("OnClick_Button_Yashinoki_Box1_Hantei", &S::OnClick_Button_Yashinoki_Box1_Hantei)
        .op("OnClick_Button_Yashinoki_Box2", &S::OnClick_Button_Yashinoki_Box2)
        .op("OnClick_Button_Yashinoki_Box2_Hantei", &S::OnClick_Button_Yashinoki_Box2_Hantei)
        .op("OnClick_Button_Box_Stone", &S::OnClick_Button_Box_Stone)
        .op("OnClick_Button_Door_Box3", &S::OnClick_Button_Door_Box3)
        .op("OnClick_Button_Door_Box3_Hantei", &S::OnClick_Button_Door_Box3_Hantei)
        .op("OnClick_Button_Door_Right", &S::OnClick_Button_Door_Right)
        .op("OnClick_Button_Door_Right_Hantei", &S::OnClick_Button_Door_Right_Hantei)
        .op("OnClick_Button_Door_Pipe", &S::OnClick_Button_Door_Pipe)
        .op("OnClick_Button_Sanbashi_Box", &S::OnClick_Button_Sanbashi_Box)
        .op("OnClick_Button_LastBox", &S::OnClick_Button_LastBox)
        .op("OnClick_Button_RoofBox", &S::OnClick_Button_RoofBox)
        .op("Roof_Box_ButtonSub", &S::Roof_Box_ButtonSub)
        // Palm-tree box 1.
        .ref("Yashinoki_Box1_Button", &S::Yashinoki_Box1_Button)
        .ref("Yashinoki_Box1_PanelBase", &S::Yashinoki_Box1_PanelBase)
        .ref("Yashinoki_Box1_Button_Hantei", &S::Yashinoki_Box1_Button_Hantei)
        .ref("Yashinoki_Box1_Panel_Open", &S::Yashinoki_Box1_Panel_Open)
        // Palm-tree box 2.
        .ref("Yashinoki_Box2_Button", &S::Yashinoki_Box2_Button)
        .ref("Yashinoki_Box2_Dial", &S::Yashinoki_Box2_Dial)
        .ref("Yashinoki_Box2_PanelBase", &S::Yashinoki_Box2_PanelBase)
        .ref("Yashinoki_Box2_Button_Hantei", &S::Yashinoki_Box2_Button_Hantei)
        .ref("Yashinoki_Box2_Panel_Open", &S::Yashinoki_Box2_Panel_Open)
        .param("Yashinoki_Box2_DialImage", &S::Yashinoki_Box2_DialImage, ParamKind::SpriteList)
        // The stone.
        .ref("ObjectStone", &S::ObjectStone)
        .ref("ObjOnClick_Item_Box", &S::ObjOnClick_Item_Box)
        .ref("ObjOnClick_Stone_Button1", &S::ObjOnClick_Stone_Button1)
        .ref("ObjOnClick_Stone_Button2", &S::ObjOnClick_Stone_Button2)
        .ref("ObjOnClick_Stone_Button3", &S::ObjOnClick_Stone_Button3)
        .ref("ObjOnClick_Stone_Button4", &S::ObjOnClick_Stone_Button4)
        // Wall box 3.
        .ref("Door_Box3_PanelBase", &S::Door_Box3_PanelBase)
        .ref("Box3_Base_Open", &S::Box3_Base_Open)
        .ref("Door_Box3_Button_Hantei", &S::Door_Box3_Button_Hantei)
        .ref("Door_Box3_Button", &S::Door_Box3_Button)
        // The right door.
        .ref("Door_Right_Button", &S::Door_Right_Button)
        .ref("Door_Right_Button_Hantei", &S::Door_Right_Button_Hantei)
        .ref("Door_Right_Base", &S::Door_Right_Base)
        // The door pipe.
        .ref("Door_Pipe_Button", &S::Door_Pipe_Button)
        .ref("Door_Pipe_Base", &S::Door_Pipe_Base)
        .ref("Door_Pipe_Open", &S::Door_Pipe_Open)
        // The pier box.
        .ref("Sanbashi_Box_Button", &S::Sanbashi_Box_Button)
        .param("Sanbashi_Box_DialImage", &S::Sanbashi_Box_DialImage, ParamKind::SpriteList)
        .ref("Sanbashi_Box_PanelBase", &S::Sanbashi_Box_PanelBase)
        .ref("Sanbashi_Box_Panel_Open", &S::Sanbashi_Box_Panel_Open)
        // The last box.
        .ref("LastBox_Button", &S::LastBox_Button)
        .ref("LastBox_Base", &S::LastBox_Base)
        .ref("LastBox_Open", &S::LastBox_Open)
        // The roof box.
        .ref("RoofBox_Hundle", &S::RoofBox_Hundle)
        .ref("RoofBox_Top", &S::RoofBox_Top)
        .param("RoofBox_Button_Dial", &S::RoofBox_Button_Dial, ParamKind::SpriteList)
        .ref("RoofBox_Base", &S::RoofBox_Base)
        .ref("RoofBox_Open", &S::RoofBox_Open);
}

}  // namespace deguchi
