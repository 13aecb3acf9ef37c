#include "catalogue.h"

namespace soundgen {

std::vector<ClipRecipe> catalogue() {
    std::vector<ClipRecipe> all = effect_recipes();
    for (ClipRecipe& r : music_recipes()) all.push_back(std::move(r));
    return all;
}

Track render_clip(const ClipRecipe& recipe) {
    Track track = recipe.make();
    if (recipe.kind != ClipKind::Loop) {
        // Lopsided waveforms (clipped thumps, buzzers) leave a little DC, which makes the
        // speaker cone sit off-centre and click when the clip stops.
        OnePole dc;
        dc.set_lowpass(track.rate, 15.0);
        process(track, [&](double x) { return dc.highpass(x); });
    }
    switch (recipe.kind) {
        case ClipKind::Effect: fade_edges(track, 0.0003, 0.01); break;
        case ClipKind::Loop: break;  // the ends already join; a ramp would dip at every repeat
        case ClipKind::Piece: fade_edges(track, 0.005, 2.5); break;
    }
    normalize(track, kPeakDbfs);
    return track;
}

}  // namespace soundgen
