#pragma once
// The values the publisher supplies with the plug-in: ad units, store and social page ids and
// the support address. The defaults are plainly fictitious; the app replaces them from its
// settings file before the services manager starts.
#include <string>

namespace GameProject {

struct SdkToolSettings {
  // Ad unit ids, 32 lower-case hexadecimal digits each.
  std::string rewarded_video_ad_unit = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e01";
  std::string interstitial_ad_unit = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e02";
  std::string banner_ad_unit = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e03";
  // The rating page: the package identifier and the numeric store application id.
  std::string package_name = "com.example.orebright";
  std::string android_app_id = "1000000001";
  // The other mobile platform's product name and store id; nothing reads them.
  std::string ios_app_name = "Orebright";
  std::string ios_app_id = "1000000002";
  // The social page: its account name (joined to its id with "-") and its numeric id.
  std::string facebook_name = "Orebright-1000000003";
  std::string facebook_page_id = "1000000003";
  std::string support_email = "support@orebright.example.com";
};

// The settings of this run; the defaults until SetSdkToolSettings. Forgotten when the run ends.
const SdkToolSettings& GetSdkToolSettings();
void SetSdkToolSettings(SdkToolSettings settings);

}  // namespace GameProject
