#pragma once
// The island's view canvas: four walls of beach, palm trees, the pier with its boat,
// the wall with doors and pipes, and the rock out at sea. On top of the common canvas
// it climbs the ladder to the roof, opens the boat engine's lid, switches between the
// boat's fuel cap and its control panel, and plays two small scenes while their view
// is up: fish under the pier and birds seen from the roof.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/panel_changer.h"
#include "platform/math_types.h"
#include "platform/task.h"

namespace deguchi {

class PanelChanger_Stage3 : public StagePanelChanger<PanelChanger_Stage3> {
public:
    static const PanelStageConfig& stage_config();

    // Close-ups of walls 0 and 1.
    ObjectRef Panel0_Stone, Panel1_Sanbashi, Panel1_Sanbashi_1, Panel1_Sanbashi_2, Panel1_SanbashiBox,
        Panel1_Yashinoki, Panel1_Yashinoki_Upper, Panel1_Box1, Panel1_Box1_Hint, Panel1_Box2, Panel1_Boat,
        Panel1_Boat_Hint1, Panel1_Boat_Hint2, Panel1_Boat_Hashigo, Panel1_Boat_Fuel, Panel1_Boat_Panel;
    // The boat engine's lid, closed and open, and its tap area.
    ObjectRef Panel1_Boat_Futa_Close, Panel1_Boat_Futa_Open, OnClick_Panel1_BoatFutaObject;
    // Close-ups of walls 2 and 3.
    ObjectRef Panel2_Right, Panel2_Right_Hint, Panel2_Left, Panel2_Center, Panel2_Stone2, Panel2_Pipe, Panel2_Box3,
        Panel2_DoorLeft, Panel2_DoorLeftUnder, Panel2_DoorRight, Panel2_DoorUnder, Panel2_Roof, Panel2_ArrowBox,
        Panel2_RoofHint, Panel3_LastBox, Panel3_LastBoxPanel;
    // The four fish under the pier and the four birds seen from the roof.
    std::vector<ObjectRef> Panel1_Fish, Panel2_Bird;

    std::int32_t Boat_Futa_cnt = 0;  // 0 the engine lid is closed, 1 open; closed again at every scene start

    // "Engine": opens the boat engine's lid, or once it is open zooms into the engine.
    // (OnClickObjectETC is the common operation; the engine is its only Stage 3 name.)
    // "Panel1_Boat_Fuel" or "Panel1_Boat_Panel": the boat's two close-ups side by side.
    void OnClick_FreeMove(const std::string& ObjectName);

    // The timed sequences.
    Task Hashigo_Climb();
    Task Fish_Animation();
    Task Bird_Animation();

protected:
    void on_stage_start() override;
    void stage_update(float dt) override;
    bool open_by_stage_rule(const std::string& name) override;
    Object* close_up_for(const std::string& name) override;
    void after_close_up_opened(const std::string& name) override;
    void run_special_action(const std::string& name) override;

private:
    // Each ambient scene runs while its view is shown; `sequence` is 0 while it is not running.
    struct Ambient {
        const char* name;
        std::uint64_t sequence = 0;
    };
    void start_ambient(Ambient& ambient, Task animation);
    // Ends the animation and puts all its images out of sight at once.
    void stop_ambient(Ambient& ambient, const std::vector<ObjectRef>& images);
    bool ambient_running(const Ambient& ambient) const;
    void fade_all(const std::vector<ObjectRef>& images, float alpha, float seconds);
    // All the images half in over 0.5 s, and a second later out over 0.5 s; then `rest` seconds.
    Task shimmer(const std::vector<ObjectRef>& images, float rest);
    // A flare: the image fades in over 0.5 s and out again over 0.5 s.
    void flare(const std::vector<ObjectRef>& images, int index);
    Object* image_at(const std::vector<ObjectRef>& images, int index, const char* what) const;
    Task bird_flies(int index, Vec3 from, Vec3 to);
    void fill_close_up_levels();

    Ambient fish_{"Fish_Animation"};
    Ambient birds_{"Bird_Animation"};
};

}  // namespace deguchi
