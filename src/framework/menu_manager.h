#pragma once
// The in-game menu of a stage, on the scene object "MenuBase": the menu panels (reset,
// sound switches, back to the title, how to play, review), and the hint system, which
// offers a hint for the player's next pending step and then that step's answer, each
// unlocked once through a rewarded advertisement and kept in the store.
//
// A stage's menu class derives from StageMenuManager<Itself>, gives a static
// stage_config() (usually menu_stage_config(n)), defines the class-wide values its hint
// table reads (define_hint_value) in its constructor, and is registered with
// add_menu_manager_class<Itself>(registry, "MenuManager_Stage1").

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/hint_system.h"
#include "framework/menu_config.h"
#include "platform/controller.h"
#include "platform/controller_registry.h"

namespace deguchi {

class PanelChanger;
class ItemManager;
class SoundManager;
class GoogleAds_Manager;

// The class-wide hint state of one stage's menu class.
struct HintClassState {
    std::array<std::int32_t, kHintFlagCount> arrayHintEvent_Flg{};
    std::array<std::int32_t, kHintFlagCount> arrayAnswerEvent_Flg{};
};

// Where the panels rest and go (local positions).
inline constexpr Vec3 kMenuPanelOpen{0, 115, 0};
inline constexpr Vec3 kMenuBaseClosed{-700, 115, 0};
inline constexpr Vec3 kHintPanelClosed{700, 115, 0};
inline constexpr Vec3 kMenuPageWaiting{0, 1200, 0};
inline constexpr Vec3 kMenuPageShown{700, 0, 0};
inline constexpr float kMenuMoveSeconds = 0.5f;
inline constexpr float kKnobMoveSeconds = 0.2f;

inline constexpr Color kSwitchOnTint{0, 1, 0, 1};
inline constexpr Color kSwitchOffTint{1, 0, 0, 1};
inline constexpr Color kAnswerLockedTint{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kAnswerOpenTint{1, 1, 1, 1};

inline constexpr const char* kAnswerBeforeHintLog = "答えはヒントを見ると解放されます";
inline constexpr const char* kInterstitialFirstLog = "インタースティシャル広告を呼び出してから次のシーンに遷移します";

class MenuManager : public Controller {
public:
    MenuManager(const MenuStageConfig& config, HintClassState& class_state);

    // Scene references.
    std::vector<ObjectRef> MenuOBJ;       // [0] base panel, [1] reset, [2] sound, [3] back to title, [4] how to play
    std::vector<ObjectRef> HintOBJ;       // [0] hint panel, [2] the answer button's image
    std::vector<ObjectRef> HintOBJ_text;  // [0] the note shown while the answer is out of reach
    std::vector<ObjectRef> AudioToggle_Switch;  // knobs: [0] music, [1] effects
    std::vector<ObjectRef> AudioToggle_Base;    // switch backgrounds
    ObjectRef HintAnsParent;  // holds "Page_Hint_" + name and "Page_Answer_" + name for every step
    ObjectRef HintAnsFrame;

    std::int32_t MenuSoundButton_Flg_BGM = 0;     // 0 on, 1 off; never saved
    std::int32_t MenuSoundButton_Flg_Effect = 0;
    // The step the last hint or answer request was for; -1 before any, or when none was pending.
    std::int32_t HintAns_Return_Num = -1;

    // Reads the stage's hint and answer flags from the store.
    void start() final;

    // "MenuBase", "Hint", "Reset", "Audio", "Home", "How2", "Back" or "Close".
    void OnMenuButton(const std::string& TargetMenu);
    // "Hint", "Answer", "CloseButton_HintAns", "Home_Yes", "Home_No", "Reset_Yes", "Reset_No".
    void OnClick_LargeMenu_Button(const std::string& TargetMenu);
    // "BGM" or "Effect".
    void OnMenuSoundButton(const std::string& targetmode);
    // Opens the game's store page from the review_url setting of settings.json.
    void OnClick_Review_Button();
    // Sets HintAns_Return_Num to the first pending step.
    void Hint_Ans_BreakPoint();
    // "Hint" and "Answer" (the menu's own buttons), "ReturnHint" and "ReturnAnswer" (the
    // advertising manager, once a rewarded advertisement's reward is earned).
    void Hint_Ans_Event_sub(const std::string& mode);

    // The class-wide table and flags, read by index; out-of-range reads "" and 0.
    int hint_event_count() const { return static_cast<int>(config_.hints.size()); }
    const std::string& arrayHintEvent_at(int i) const;
    const char* arrayHintEvent_Type_at(int i) const;
    std::int32_t arrayHintEvent_Flg_at(int i) const;
    std::int32_t arrayAnswerEvent_Flg_at(int i) const;
    bool event_pending(int i) const;
    const MenuStageConfig& config() const { return config_; }

protected:
    // A class-wide value the hint table's conditions read by name (hint_tables.h).
    void define_hint_value(std::string name, std::function<std::int32_t()> read);

    // Hooks for the stages.
    virtual void after_start() {}

    // Building blocks.
    void play_menu_sound();
    // Arrows and menu buttons hidden and the item box covered (1), or the reverse (0).
    void hide_field_controls(int pattern);
    void set_answer_button_state();
    // Shows the frame and the page "Page_Hint_" / "Page_Answer_" + the step's name.
    void open_page(const std::string& prefix, int index);
    void close_hint_view();
    // Back to the title through the interstitial when one is loaded; `reset` clears the
    // whole store first.
    void leave_for_title(bool reset);
    PanelChanger* panels() const;
    ItemManager* items() const;
    SoundManager* sounds() const;
    GoogleAds_Manager* ads() const;

private:
    class Query;
    Object* menu_part(const std::vector<ObjectRef>& refs, int index, const char* what) const;
    void move_panel(Object* panel, Vec3 to, float seconds);
    void flip_switch(int index, std::int32_t& flag, float off_x);
    bool valid_event(int i) const { return i >= 0 && i < hint_event_count(); }

    const MenuStageConfig& config_;
    HintClassState& class_state_;
    std::map<std::string, std::function<std::int32_t()>> hint_values_;
};

template <class Stage>
class StageMenuManager : public MenuManager {
public:
    // The class-wide hint state of this stage's class.
    static HintClassState& class_hints() {
        static HintClassState state;
        return state;
    }

protected:
    StageMenuManager() : MenuManager(Stage::stage_config(), class_hints()) {}
};

// The operations and scene references every menu controller has.
template <class T>
void register_menu_operations(ControllerClassBuilder<T>& builder) {
    builder.op("OnMenuButton", &T::OnMenuButton)
        .op("OnClick_LargeMenu_Button", &T::OnClick_LargeMenu_Button)
        .op("OnMenuSoundButton", &T::OnMenuSoundButton)
        .op("OnClick_Review_Button", &T::OnClick_Review_Button)
        .op("Hint_Ans_BreakPoint", &T::Hint_Ans_BreakPoint)
        .op("Hint_Ans_Event_sub", &T::Hint_Ans_Event_sub)
        .ref("MenuOBJ", &T::MenuOBJ)
        .ref("HintOBJ", &T::HintOBJ)
        .ref("HintOBJ_text", &T::HintOBJ_text)
        .ref("AudioToggle_Switch", &T::AudioToggle_Switch)
        .ref("AudioToggle_Base", &T::AudioToggle_Base)
        .ref("HintAnsParent", &T::HintAnsParent)
        .ref("HintAnsFrame", &T::HintAnsFrame);
}

template <class T>
ControllerClassBuilder<T> add_menu_manager_class(ControllerRegistry& registry, const std::string& class_name) {
    ControllerClassBuilder<T> builder = registry.add<T>(class_name);
    register_menu_operations(builder);
    registry.on_reset([] { T::class_hints() = HintClassState{}; });
    return builder;
}

}  // namespace deguchi
