/*
 * Reads the three advertisement unit ids from settings.json without throwing on a broken file. A
 * failed read, invalid JSON or an absent "ads" object returns early with every unit empty, while a
 * single bad key leaves just its own unit empty and is named in the problem text.
 */
#include "shell/ads_settings.h"

#include <nlohmann/json.hpp>

#include "platform/content.h"

namespace deguchi {

AdUnits read_ad_units(const ContentLibrary& content, std::string* problem) {
    AdUnits units;
    std::string error;
    const std::string text = content.read_data_file("settings.json", &error);
    if (!error.empty()) {
        if (problem) *problem = error;
        return units;
    }
    const nlohmann::json settings = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (settings.is_discarded() || !settings.is_object()) {
        if (problem) *problem = "settings.json is not a JSON object";
        return units;
    }
    if (!settings.contains("ads") || !settings["ads"].is_object()) {
        if (problem) *problem = "settings.json has no \"ads\" object";
        return units;
    }
    const nlohmann::json& ads = settings["ads"];
    std::string missing;
    auto take = [&](const char* key, std::string& out) {
        // An absent, non-string or empty value counts as missing; two of them are reported as
        // "banner_unit, rewarded_unit".
        if (ads.contains(key) && ads[key].is_string() && !ads[key].get<std::string>().empty()) out = ads[key].get<std::string>();
        else missing += std::string(missing.empty() ? "" : ", ") + key;
    };
    take("banner_unit", units.banner);
    take("interstitial_unit", units.interstitial);
    take("rewarded_unit", units.rewarded);
    if (problem) *problem = missing.empty() ? std::string() : "settings.json: \"ads\" lacks " + missing;
    return units;
}

}  // namespace deguchi
