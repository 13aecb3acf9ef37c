/*
 * Describes the view canvas class to the registry: its one extra operation, its close-up objects
 * and its two image lists. Single object references go through a table of names and member
 * pointers, and the three entries that differ are added by hand at the end.
 */
#include "framework/panel_changer.h"
#include "stage3/panel_changer_stage3.h"
#include "stage3/stage3_registration.h"

namespace deguchi {

void register_stage3_panel_controllers(ControllerRegistry& registry) {
    using P = PanelChanger_Stage3;
    // The same builder collects everything below, so each call adds to the one class entry.
    auto builder = add_panel_changer_class<P>(registry, "PanelChanger_Stage3");
    builder.op("OnClick_FreeMove", &P::OnClick_FreeMove);
    // Each row ties a name to a member pointer. The compiler cannot notice a name paired with the
    // wrong member, so the two must be kept equal by hand. Panel2_Roof belongs here although
    // close_up_for leaves it out, since the climb and stage_update both use it.
    const struct {
        const char* name;
        ObjectRef P::*field;
    } refs[] = {
        {"Panel0_Stone", &P::Panel0_Stone},
        {"Panel1_Sanbashi", &P::Panel1_Sanbashi},
        {"Panel1_Sanbashi_1", &P::Panel1_Sanbashi_1},
        {"Panel1_Sanbashi_2", &P::Panel1_Sanbashi_2},
        {"Panel1_SanbashiBox", &P::Panel1_SanbashiBox},
        {"Panel1_Yashinoki", &P::Panel1_Yashinoki},
        {"Panel1_Yashinoki_Upper", &P::Panel1_Yashinoki_Upper},
        {"Panel1_Box1", &P::Panel1_Box1},
        {"Panel1_Box1_Hint", &P::Panel1_Box1_Hint},
        {"Panel1_Box2", &P::Panel1_Box2},
        {"Panel1_Boat", &P::Panel1_Boat},
        {"Panel1_Boat_Hint1", &P::Panel1_Boat_Hint1},
        {"Panel1_Boat_Hint2", &P::Panel1_Boat_Hint2},
        {"Panel1_Boat_Hashigo", &P::Panel1_Boat_Hashigo},
        {"Panel1_Boat_Fuel", &P::Panel1_Boat_Fuel},
        {"Panel1_Boat_Panel", &P::Panel1_Boat_Panel},
        {"Panel1_Boat_Futa_Close", &P::Panel1_Boat_Futa_Close},
        {"Panel1_Boat_Futa_Open", &P::Panel1_Boat_Futa_Open},
        {"Panel2_Right", &P::Panel2_Right},
        {"Panel2_Right_Hint", &P::Panel2_Right_Hint},
        {"Panel2_Left", &P::Panel2_Left},
        {"Panel2_Center", &P::Panel2_Center},
        {"Panel2_Stone2", &P::Panel2_Stone2},
        {"Panel2_Pipe", &P::Panel2_Pipe},
        {"Panel2_Box3", &P::Panel2_Box3},
        {"Panel2_DoorLeft", &P::Panel2_DoorLeft},
        {"Panel2_DoorLeftUnder", &P::Panel2_DoorLeftUnder},
        {"Panel2_DoorRight", &P::Panel2_DoorRight},
        {"Panel2_DoorUnder", &P::Panel2_DoorUnder},
        {"Panel2_Roof", &P::Panel2_Roof},
        {"Panel2_ArrowBox", &P::Panel2_ArrowBox},
        {"Panel2_RoofHint", &P::Panel2_RoofHint},
        {"Panel3_LastBox", &P::Panel3_LastBox},
        {"Panel3_LastBoxPanel", &P::Panel3_LastBoxPanel},
    };
    // A member pointer names a field without needing an object, so the table can be walked before
    // any canvas exists.
    for (const auto& r : refs) builder.ref(r.name, r.field);
    // The engine lid's tap area calls OnClickObjectETC itself; nothing here moves it.
    builder.ref("OnClick_Panel1_BoatFutaObject", &P::OnClick_Panel1_BoatFutaObject, true)
        .ref("Panel1_Fish", &P::Panel1_Fish)
        .ref("Panel2_Bird", &P::Panel2_Bird);
}

}  // namespace deguchi
