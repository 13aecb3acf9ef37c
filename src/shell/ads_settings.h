#pragma once
// The publisher's advertisement units, from the "ads" object of content/settings.json:
//   {"ads": {"banner_unit": "...", "interstitial_unit": "...", "rewarded_unit": "..."}}
// They are passed to the SDK as they are.

#include <string>

namespace deguchi {

class ContentLibrary;

struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;  // empty: that kind is not requested
};

// The units found; `problem` says what was missing or broken (empty when all is well).
AdUnits read_ad_units(const ContentLibrary& content, std::string* problem);

}  // namespace deguchi
