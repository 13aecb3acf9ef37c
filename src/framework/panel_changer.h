#pragma once
// The view canvas of a stage. Every wall and close-up of the stage is a child of one
// large object, "PanelParent"; the panel changer on it shows a view by moving the whole
// canvas. It also owns the screen lock (arrows, menu buttons and the input covers), the
// stage fade, the stage-start title and the periodic unload of unused assets.
//
// A stage's panel changer derives from StagePanelChanger<Itself>, gives a static
// stage_config(), and adds its own special actions through the hooks below. Register it
// with add_panel_changer_class<Itself>(registry, "PanelChanger_Stage1").

#include <cstdint>
#include <string>
#include <vector>

#include "framework/view_config.h"
#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/task.h"
#include "platform/tween.h"

namespace deguchi {

class ItemManager;
class SoundManager;

// Releases a double-tap guard flag after `guard_time` seconds.
Task release_double_click_flag(std::int32_t& flag, float guard_time);

// A special action of the stage with one of the common shapes, run by OnClickObjectETC.
struct SpecialCloseUp {
    enum class Kind {
        Show,              // show `show` with a sound (a door swinging open in place)
        SwitchNeighbour,   // show `show`, hide `hide` at the same level, arrows by level
        OpenOneLevelDown,  // show `show` and move one level down, arrows by level
    };
    std::string name;  // the argument OnClickObjectETC is called with
    Kind kind = Kind::Show;
    std::string sound;
    std::string show;  // scene object names
    std::string hide;
};

class PanelChanger : public Controller {
public:
    explicit PanelChanger(const PanelStageConfig& config) : config_(config) {}

    // Scene references.
    ObjectRef ArrowRight, ArrowLeft, ArrowBack;
    ObjectRef fade_Object;
    ObjectRef FieldImageHint, FieldImageMenu;
    ObjectRef ItemBoxCover, AllCover, ItemCloseButton;
    ObjectRef TitleLoog;  // the stage title logo, named by the table's title_logo_field
    // What Back hides when it leaves each level (all close-ups share their level's place).
    std::vector<ObjectRef> CloseUps_Level1, CloseUps_Level2, CloseUps_Level3, CloseUps_Level4;

    // The canvas's logical place: which wall, and 0 or -2000 per close-up level.
    std::int32_t position_val_X = 0, position_val_Y = 0;
    std::int32_t StartStage_Flg = 0;
    std::int32_t Common_DoubleClickFlg = 0;
    float timeleft = 0;  // until the next unload of unused assets

    void start() final;
    void update(float dt) final;

    // "Right", "Left" or "Back"; any argument first clears the message line and plays
    // the footstep.
    void OnClickArrow(const std::string& ArrowDirection);
    // Opens the close-up the name stands for, one level below the current view.
    void OnClickObject(const std::string& ObjectName);
    // The stage's special actions: the common shapes from special_close_ups() first,
    // then run_special_action().
    void OnClickObjectETC(const std::string& ObjectName);
    // The display control of arrows, menu buttons and covers; ("Movie", 1) is the screen
    // lock of every scripted sequence, ("Movie", 0) lifts it.
    void MenuDispControl(const std::string& ControlObject, int Pattern);
    // "in" or "out", "white" or "black".
    void EfadeInOut(const std::string& Fade_mode, const std::string& Fade_color);
    // Starts the timed sequence that clears Common_DoubleClickFlg after GuardTime seconds.
    void Common_DoubleClickGuard(float GuardTime);

    const PanelStageConfig& config() const { return config_; }

protected:
    // Takes the double-tap guard: false while it is held (the action must not run),
    // else sets the flag and returns true. A stage without the guard always gets true.
    bool take_double_click_guard();

    // Hooks for the stages. The defaults are the common rules.
    virtual void on_stage_start() {}  // after the fade-in, before the stage title
    virtual void stage_update(float /*dt*/) {}
    // Right or Left; by default along the row of walls with the stage's wrap-around.
    virtual void turn(const std::string& direction);
    // Back; by default one level up, hiding the list of the level left.
    virtual void go_back();
    // ("Arrow", 0): by default Right and Left on a wall, only Back below it.
    virtual void show_arrows_for_position();
    virtual float arrow_pop_scale() const { return config_.arrow_pop_scale; }
    // Return true when the stage handles this OnClickObject name entirely itself.
    virtual bool open_by_stage_rule(const std::string& /*name*/) { return false; }
    // The close-up a name opens; by default the canvas's descendant of that name.
    virtual Object* close_up_for(const std::string& name);
    virtual void after_close_up_opened(const std::string& /*name*/) {}
    virtual const std::vector<SpecialCloseUp>& special_close_ups() const;
    // The special names that are not one of the common shapes; unknown names do nothing.
    virtual void run_special_action(const std::string& /*name*/) {}

    // Building blocks for the stages.
    void turn_along_row(const std::string& direction, int first_x, int last_x);
    void pop_arrow(const ObjectRef& arrow);
    // Puts the canvas at (position_val_X, position_val_Y) at once.
    void set_canvas_now();
    void move_canvas_to(float x, float y, float seconds);
    void step_back_one_level();
    void move_one_level_down();
    void hide_close_ups_of_level(int level);
    void play_sound(const std::string& name);
    void clear_message_line();
    ItemManager* item_manager() const;

    // The stage title played on the first visit.
    Task OnStart_Movie();
    // Completes a wrapping move: the canvas ended on a copy of a wall; put the real one there.
    Task OnArrowSub(TweenId wrap_move);

private:
    void lock_for_title(int pattern);
    const std::vector<ObjectRef>* close_ups_of_level(int level) const;

    const PanelStageConfig& config_;
};

template <class Stage>
class StagePanelChanger : public PanelChanger {
protected:
    StagePanelChanger() : PanelChanger(Stage::stage_config()) {}
};

// The operations, scene references and parameters every panel changer has.
template <class T>
void register_panel_changer_operations(ControllerClassBuilder<T>& builder) {
    const PanelStageConfig& config = T::stage_config();
    builder.op("OnClickArrow", &T::OnClickArrow)
        .op("OnClickObject", &T::OnClickObject)
        .op("OnClickObjectETC", &T::OnClickObjectETC)
        .ref("ArrowRight", &T::ArrowRight)
        .ref("ArrowLeft", &T::ArrowLeft)
        .ref("ArrowBack", &T::ArrowBack)
        .ref("fade_Object", &T::fade_Object)
        .ref("FieldImageHint", &T::FieldImageHint)
        .ref("FieldImageMenu", &T::FieldImageMenu)
        .ref("ItemBoxCover", &T::ItemBoxCover)
        .ref("AllCover", &T::AllCover)
        .ref("ItemCloseButton", &T::ItemCloseButton)
        .ref(config.title_logo_field, &T::TitleLoog)
        .ref("CloseUps_Level1", &T::CloseUps_Level1, true)
        .ref("CloseUps_Level2", &T::CloseUps_Level2, true)
        .ref("CloseUps_Level3", &T::CloseUps_Level3, true)
        .ref("CloseUps_Level4", &T::CloseUps_Level4, true);
}

template <class T>
ControllerClassBuilder<T> add_panel_changer_class(ControllerRegistry& registry, const std::string& class_name) {
    ControllerClassBuilder<T> builder = registry.add<T>(class_name);
    register_panel_changer_operations(builder);
    return builder;
}

}  // namespace deguchi
