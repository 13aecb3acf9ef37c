#pragma once
// The remote room's view canvas, on the scene object "PanelParent": what the robot's
// camera looks at. Three walls side by side (canvas X 720, 0 and -720, with no way round
// from one end to the other) and close-ups below them, one level 2000 units further
// down each. The close-ups behind the power panel stay shut until the power is on.
// After the dial lock, its tank panel movie shows the tank's panel coming open.

#include <cstdint>
#include <string>

#include "platform/controller.h"
#include "platform/task.h"

namespace deguchi {

class PanelChangerRemote : public Controller {
public:
    ObjectRef ArrowRight, ArrowLeft, ArrowBack;
    // Close-ups, shown when opened.
    ObjectRef Panel0_PanelBody, Panel0_Panel, Panel1_PowerPanel, Panel2_SciBox, Panel2_SciBox_Panel, Panel2_HintBoard;
    ObjectRef Panel0_PanelBody_Close;         // the tank panel body; takes the open sprite once opened
    std::string Panel0_PanelBody_Open;        // that sprite
    ObjectRef Panel0_Panel_Active;            // the usable tank panel, up after the movie
    ObjectRef Panel0_Futa, Panel0_Base, Panel_Ue, Panel_Final;  // lid, base, upper part, final view
    ObjectRef FadeImageBlack;                 // the movie's full-screen black

    // Logical canvas position: the wall (720, 0, -720) and the close-up level (0, -2000, ...).
    std::int32_t position_val_X = 0, position_val_Y = 0;
    std::int32_t TankPanelMovie_Flg = 0;  // 1 once the movie has started

    void start() override;

    // "Right", "Left" or "Back".
    void OnArrow(const std::string& ArrowDirection);
    void OnClick_Panel0_TankPanelBody();
    void OnClick_Panel0_Panel();
    void OnClick_Panel1_PowerPanel();
    void OnCLick_Panel2_SciBox();
    void OnCLick_Panel2_HintBoard();
    void OnCLick_Panel2_SciBox_Panel();
    // Started by the dial lock's sequence once it has opened.
    void OnClick_TankPanelMovie();
    // The HUD's exit button lives on the HUD; this one is only a placeholder.
    void ExitButton() {}

    // Opens the close-up level "L1", "L2" or "L3" on the current wall.
    void OnClicMove_sub(const std::string& MoveLayer);
    Task TankPanelMovie_sub();

private:
    void open_close_up(const ObjectRef& close_up, const std::string& layer, bool needs_power);
    void pop(const ObjectRef& arrow, float factor);
    void set_canvas_now(float x, float y);
    void show_side_arrows_for_wall();
    void log_position(const std::string& prefix) const;
};

}  // namespace deguchi
