// Every operation that follows the general rule is one line: the plug-in method it calls is
// __func__, the operation's own name. The callback setters and the operations that catch their
// errors are beside this file.
#include "platform_sdk/bridge/quillon_iap_sdk.h"

#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/plugin_call.h"

namespace QuillonGame::Tools::QuillonIAPSDK {

// The handle belongs to the bridge, and set_settings destroys it, so CallPlugin fetches it anew
// for each call instead of keeping it. It is null when there is no bridge or the bridge has no
// plug-in, and CallPlugin turns that into a PluginError. A class that cannot be found throws from
// here instead.
PluginClass* getPluginClass() {
  PluginBridge* bridge = PluginBridge::Current();
  return bridge ? bridge->PluginClassHandle() : nullptr;
}

// Follows the same path with the activity_class name and a slot of its own. The operations below
// go through getPluginClass, so failing to find this class does not stop them.
PluginClass* getPluginActivityClass() {
  PluginBridge* bridge = PluginBridge::Current();
  return bridge ? bridge->ActivityClassHandle() : nullptr;
}

// Advertising set-up.
void initBannerAndInterstitial(int bannerPosition) { Call(__func__, BANNER_POS_TOP); }
// Both views are copied into strings before the call, so they need to stay valid only until it
// returns. __func__ is the bare name without its namespace, here "initAmazon", so renaming the
// function would change the plug-in method that is called.
void initAmazon(std::string_view appkey, std::string_view slotid) {
  Call(__func__, appkey, slotid);
}
// The count limits how many pointers are read and also crosses as an argument of its own. With
// count 2 the plug-in gets an array of two texts and the number 2, and adunits, unless null, must
// hold at least two pointers.
void initBanner(const char* const* adunits, int count) {
  Call(__func__, Texts(adunits, count), count);
}
// Reaches the same plug-in method as the pointer form, since __func__ gives both overloads one
// name. The whole array crosses and count is not checked against its size, so the caller has to
// keep the two in step.
void initBanner(const TextArray& adunits, int count) { Call(__func__, adunits, count); }
// isBottom and isAutoShow cross as 32-bit integers, not as flags. Arg chooses the shape from the
// C++ type, so making them bool would change the argument types the plug-in sees.
void initBannerCustom(const char* const* adunits, int count, int isBottom, int isAutoShow) {
  Call(__func__, Texts(adunits, count), count, isBottom, isAutoShow);
}
void initBannerCustom(const TextArray& adunits, int count, int isBottom, int isAutoShow) {
  Call(__func__, adunits, count, isBottom, isAutoShow);
}
// One count governs both arrays, so each needs that many pointers. A count of 0 or less gives two
// empty arrays, while the count itself still crosses unchanged.
void initIntersitialWithPlacement(const char* const* placements, const char* const* adunits,
                                  int count) {
  Call(__func__, Texts(placements, count), Texts(adunits, count), count);
}
void initIntersitialWithAny(const TextArray& adunits, int count) { Call(__func__, adunits); }
// Two arrays and their shared count cross as three arguments; nothing here checks that the arrays
// are equally long.
void initIntersitialWithPlacement(const TextArray& placements, const TextArray& adunits,
                                  int count) {
  Call(__func__, placements, adunits, count);
}
// Crosses in the same shape as the interstitial form: two arrays cut to one count, then the count.
void initRewardVideoWithPlacement(const char* const* placements, const char* const* adunits,
                                  int count) {
  Call(__func__, Texts(placements, count), Texts(adunits, count), count);
}
void initRewardVideoWithAny(const TextArray& adunits, int count) { Call(__func__, adunits); }
void initRewardVideoWithPlacement(const TextArray& placements, const TextArray& adunits,
                                  int count) {
  Call(__func__, placements, adunits, count);
}

// Banners.
bool ifSucFetchBanner() { return Call<bool>(__func__); }
// With no arguments, Call builds a std::array of length zero and passes an empty span.
void fetchBanner() { Call(__func__); }
void showBanner() { Call(__func__); }
void hideBanner() { Call(__func__); }
void removeBanner() { Call(__func__); }

// Interstitials.
void addBigAd() {}
// Gives the plug-in's integer untouched, unlike isBigAdAvailable, which compares it with 1. An
// answer of 2 would come back as 2 here and as false there.
int isBigAdAvailableWithAny() { return Call<int>(__func__); }
// The interval is not checked here, so zero and negative values reach the plug-in as well.
int isBigAdAvailableWithAnyInterval(int nIntervalSec) { return Call<int>(__func__, nIntervalSec); }
int isBigAdAvailableWithPlacement(std::string_view strPlacement) {
  return Call<int>(__func__, strPlacement);
}
// Arguments are matched by position, so placement first and interval second is part of the
// agreement with the plug-in.
int isBigAdAvailableWithPlacementInterval(std::string_view strPlacement, int nIntervalSec) {
  return Call<int>(__func__, strPlacement, nIntervalSec);
}
void showBigAd() { Call(__func__); }
// Asks for a text result, where showBigAd asks for none. The returned string is the caller's own,
// and an empty one is passed on like any other.
std::string showBigAdWithAny() { return Call<std::string>(__func__); }
std::string showBigAdWithAnyInterval(int nIntervalSec) {
  return Call<std::string>(__func__, nIntervalSec);
}
// Made with ResultKind::None, so no text comes back as it does from showBigAdWithAny.
void showBigAdWithPlacement(std::string_view strPlacement) { Call(__func__, strPlacement); }
void showBigAdWithPlacementInterval(std::string_view strPlacement, int nIntervalSec) {
  Call(__func__, strPlacement, nIntervalSec);
}
void hideBigAd() { Call(__func__); }
bool isBigAdAvailable() { return Call<bool>(__func__); }
void fetchBigAd() { Call(__func__); }

// Rewarded and normal video.
void fetchIncentivizedVideo() { Call(__func__); }
// This form is true only for the integer 1; the two that follow hand over the integer itself, so
// their callers decide which values count as yes.
bool ifSucFetchIncentivizedVideo() { return Call<bool>(__func__); }
int ifSucFetchIncentivizedVideoWithAny() { return Call<int>(__func__); }
int ifSucFetchIncentivizedVideoWithPlacement(std::string_view strPlacement) {
  return Call<int>(__func__, strPlacement);
}
void showIncentivizedVideo() { Call(__func__); }
void showIncentivizedVideoWithAny() { Call(__func__); }
// An empty placement is not treated apart: it crosses as an empty text and does not fall back to
// showIncentivizedVideoWithAny.
void showIncentivizedVideoWithPlacement(std::string_view strPlacement) {
  Call(__func__, strPlacement);
}
void fetchNormalVideo() { Call(__func__); }
bool ifSucFetchNormalVideo() { return Call<bool>(__func__); }
void showNormalVideo() { Call(__func__); }

// Native ads.
void initNativeAds(std::string_view strAdunit, int nWidthPixel, int nHeightPixel, float fScale) {
  // The plug-in sees a text, two 32-bit integers and a single-precision number, in that order. The
  // parameter types fix these shapes, so widening fScale to double would alter the call.
  Call(__func__, strAdunit, nWidthPixel, nHeightPixel, fScale);
}
int isdNativeAdsCanShow() { return Call<int>(__func__); }
void showNativeAds() { Call(__func__); }
void hideNativeAds() { Call(__func__); }
void hideAndRefreshNativeAds() { Call(__func__); }
void hideAndRefreshNativeAdsInterval(int nIntervalSec) { Call(__func__, nIntervalSec); }

// Game services (leaderboards, achievements).
void authenticateLocalPlayer() { Call(__func__); }
// The score goes before the text, the reverse of submitFireBaseScore. Reordering either one would
// give the plug-in a different list of argument types.
void submitScoreToCatagory(int score, std::string_view chcat) { Call(__func__, score, chcat); }
void showLeaderboard(std::string_view chcat) { Call(__func__, chcat); }
void showGameCenter() { Call(__func__); }
void reportAchievement(std::string_view identifier, int percentComplete, int showCompletionBanner) {
  Call(__func__, identifier);
}
void resetAchievements() {}
void reportCachedAchievements() {}
void saveCachedAchievements() {}
void showAchievements() { Call(__func__); }

// Store.
void purchase(std::string_view objid, int itemType) { Call(__func__, objid, itemType); }
void getAllProductsInfo(const char* const* iapnames, int iapcount) {
  Call(__func__, Texts(iapnames, iapcount), iapcount);
}
void getAllProductsInfo(const TextArray& iapnames, int iapcount) {
  Call(__func__, iapnames, iapcount);
}
// Each array is followed by its own count, so the two may differ in length: three iapnames and one
// of subsNames cross as an array of 3, the number 3, an array of 1 and the number 1.
void getAllProductsInfoNew(const char* const* iapnames, int iapcount, const char* const* subsNames,
                           int subsCount) {
  Call(__func__, Texts(iapnames, iapcount), iapcount, Texts(subsNames, subsCount), subsCount);
}
// Both arrays cross whole and both counts as given, in the order the pointer form uses.
void getAllProductsInfoNew(const TextArray& iapnames, int iapcount, const TextArray& subsNames,
                           int subsCount) {
  Call(__func__, iapnames, iapcount, subsNames, subsCount);
}
void restorePurchase() { Call(__func__); }
void declareNoneConsumableProducts(const TextArray* itemNames) {
  // A null pointer skips the call, so it returns normally even without a plug-in. An empty array
  // still crosses, with the count 0. The cast is needed because Arg has no exact overload for
  // size_t, and the call would be ambiguous.
  if (itemNames) Call(__func__, *itemNames, static_cast<int>(itemNames->size()));
}
std::int64_t getSubscriptionExpireDateSec() { return 0; }
int getIsSubscriptionTrial() { return 0; }

// Rating, mail, sharing and social pages.
void showRateApp(std::string_view sname, std::string_view sid) { Call(__func__, sname, sid); }
// The plug-in method is named outright, because __func__ would give "showRateAppNew". Both
// functions therefore end in the same plug-in method with the same two texts.
void showRateAppNew(std::string_view sname, std::string_view sid) {
  Call("showRateApp", sname, sid);
}
bool isCanRateNe() { return false; }
void dianZan() { Call(__func__); }
// The text comes back as the plug-in gave it, unescaped; a caller that puts it into a link has to
// run it through EscapeForLink.
std::string getEmailBody() { return Call<std::string>(__func__); }
// Four texts of one type cross by position, so the compiler cannot notice two that are swapped.
// The share functions below take their arguments in this same order.
void shareApp(std::string_view stext, std::string_view img, std::string_view sname,
              std::string_view sid) {
  Call(__func__, stext, img, sname, sid);
}
void shareAppAllUrl(std::string_view stext, std::string_view img, std::string_view sname,
                    std::string_view sid) {
  Call(__func__, stext, img, sname, sid);
}
void faceBook(std::string_view sName, std::string_view sID) { Call(__func__, sName, sID); }
void instagram(std::string_view sName) { Call(__func__, sName); }
void twitter(std::string_view sName) { Call(__func__, sName); }
void shareAppFacebook(std::string_view stext, std::string_view img, std::string_view sname,
                      std::string_view sid) {
  Call(__func__, stext, img, sname, sid);
}
void shareAppTwitter(std::string_view stext, std::string_view img, std::string_view sname,
                     std::string_view sid) {
  Call(__func__, stext, img, sname, sid);
}
void shareAppInstagram(std::string_view stext, std::string_view img, std::string_view sname,
                       std::string_view sid) {
  Call(__func__, stext, img, sname, sid);
}

// Test function.
void setTestFunc2(std::string_view pTestData) { Call(__func__, pTestData); }

// Cross-promotion ads.
void addPushAd(std::string_view pAppName, int pLinkAddress) {
  Call(__func__, pAppName, pLinkAddress);
}
bool ifSucFetchPushAd() { return Call<bool>(__func__); }
// pLinkAddress crosses as a 32-bit integer, not as a text.
void fetchPushAd(std::string_view pAppName, int pLinkAddress) {
  Call(__func__, pAppName, pLinkAddress);
}
void showPushAd() { Call(__func__); }
void showLocalPushAd(std::string_view imgPath, std::string_view packageName,
                     int isShowInstallAnimation) {
  Call(__func__, imgPath, packageName, isShowInstallAnimation);
}

// Game analytics service.
void gameAnalyticsChargeReq(std::string_view orderid, std::string_view iapid, double amount,
                            std::string_view currencyType, double virtualAmount,
                            std::string_view payType) {}
// Only sName comes from the caller; the other two texts are fixed. As literals they use Arg's
// const char* overload. Without that overload they would turn into a bool, since a pointer
// converts to bool in preference to a string_view.
void gameAnalyticsChargeSuccess(std::string_view sName) {
  Call(__func__, sName, "itemtype", "wherebuy");
}
void gameAnalyticsMissionBegin(std::string_view sName) { Call(__func__, sName); }
void gameAnalyticsMissionComplete(std::string_view sName) { Call(__func__, sName); }
void gameAnalyticsMissionFailed(std::string_view sName, std::string_view sCause) {
  Call(__func__, sName, sCause);
}
void gameAnalyticsEvent(std::string_view sName) { Call(__func__, sName); }
// Asks for a 64-bit result, so a value such as 5000000000 is not cut to 32 bits. No default is
// applied here; what an unknown key yields is up to the plug-in.
std::int64_t getGameanalyticsCfgLong(std::string_view strKey) {
  return Call<std::int64_t>(__func__, strKey);
}
std::string getGameanalyticsCfgString(std::string_view strKey) {
  return Call<std::string>(__func__, strKey);
}

// App wall and store pages.
bool isSucFetchAppWall() { return Call<bool>(__func__); }
void showAppWall() { Call(__func__); }
void showExitAppWall() { Call(__func__); }
void showFacebookTestBanner(std::string_view sHashID) { Call(__func__, sHashID); }
void openStore() { Call(__func__); }
void openStoreApp(std::string_view sPackageName) { Call(__func__, sPackageName); }

// Social network account.
bool isFacebookAlreadyLogin() { return Call<bool>(__func__); }
// No result comes back, so a normal return says only that the plug-in's method was called without
// raising an error, not how the login went.
void loginFacebook() { Call(__func__); }
void logoutFacebook() { Call(__func__); }
void shareFacebook(std::string_view shareUrl, std::string_view shareTitle,
                   std::string_view shareDescription) {
  Call(__func__, shareUrl, shareTitle, shareDescription);
}
void inviteFacebook(std::string_view appLinkUrl, std::string_view previewImgUrl) {
  Call(__func__, appLinkUrl, previewImgUrl);
}
void requestPublishPermission() { Call(__func__); }
void facebookSubmitScore(int score) { Call(__func__, score); }
// Returns no scores itself: the call is made without a result.
void getFacebookFriendsScore() { Call(__func__); }
void getFacebookFriendsImage(std::string_view strUserId) { Call(__func__, strUserId); }
// Without a bridge or a plug-in this throws PluginError instead of returning an empty text, so a
// caller that can run without one has to catch it.
std::string getFacebookUserID() { return Call<std::string>(__func__); }
std::string getFacebookUserName() { return Call<std::string>(__func__); }

// Attribution and event services.
void appsFlyerEvent(std::string_view strEvent) { Call(__func__, strEvent); }
void appsFlyerMissionBegin(std::string_view strLevel) { Call(__func__, strLevel); }
void appsFlyerMissionComplete(std::string_view strLevel) { Call(__func__, strLevel); }
void appsFlyerMissionFailed(std::string_view strLevel) { Call(__func__, strLevel); }
void tenjinEvent(std::string_view strEvent) { Call(__func__, strEvent); }
void tenjinEventWithValue(std::string_view strEvent, int nVal) { Call(__func__, strEvent, nVal); }
void mixPanelEvent(std::string_view strEvent) { Call(__func__, strEvent); }
void mixPanelSetPeopleProperty(std::string_view strName, std::string_view strValue) {
  Call(__func__, strName, strValue);
}
// The number crosses in double precision through a plug-in method of its own, where
// mixPanelSetPeopleProperty sends its value as a text.
void mixPanelSetPeoplePropertyDouble(std::string_view strName, double dbValue) {
  Call(__func__, strName, dbValue);
}
void mixPanelRegisterSuperProperty(std::string_view strName, std::string_view strValue) {
  Call(__func__, strName, strValue);
}
// Sends the same arguments as mixPanelRegisterSuperProperty. Only the method name differs, so
// setting a value just once is left to the plug-in; nothing is remembered here.
void mixPanelRegisterSuperPropertyOnce(std::string_view strName, std::string_view strValue) {
  Call(__func__, strName, strValue);
}

// Game server.
bool isGSAlreadyLogin() { return Call<bool>(__func__); }
void loginGS(std::string_view strUserName) { Call(__func__, strUserName); }
void loginGSWithFacebook() { Call(__func__); }
void submitGSScore(std::string_view strScoreEvtKey, std::string_view strScoreEvtAttr, int score) {
  Call(__func__, strScoreEvtKey, strScoreEvtAttr, score);
}
void getAroundMeGSScore(std::string_view strLBShortCode, std::string_view strScoreEvtAttr,
                        int entryCount) {
  Call(__func__, strLBShortCode, strScoreEvtAttr, entryCount);
}
void changeGSDisplayName(std::string_view strUserName) { Call(__func__, strUserName); }
// Five texts cross by position, the event key first and the data last. getGSGameData sends the
// first three in the same order, so the two have to be changed together.
void submitGSGameData(std::string_view strEventKey, std::string_view strAttributeKeyName,
                      std::string_view strAttributeKeyValue, std::string_view strAttributeName,
                      std::string_view strAttributeData) {
  Call(__func__, strEventKey, strAttributeKeyName, strAttributeKeyValue, strAttributeName,
       strAttributeData);
}
void getGSGameData(std::string_view strEventKey, std::string_view strAttributeKeyName,
                   std::string_view strAttributeKeyValue) {
  Call(__func__, strEventKey, strAttributeKeyName, strAttributeKeyValue);
}

// Local and cross-promotion videos.
void initLocalVideo(std::string_view strPath, int nWidth, int nHeight) {
  Call(__func__, strPath, nWidth, nHeight);
}
int ifSucFetchLocalVideo() { return Call<int>(__func__); }
void showLocalVideo() { Call(__func__); }
// The package name goes ahead of the three arguments that initLocalVideo sends.
void initCrossPromotionLocalVideo(std::string_view packageName, std::string_view strPath,
                                  int nWidth, int nHeight) {
  Call(__func__, packageName, strPath, nWidth, nHeight);
}
int ifSucCrossPromotionLocalVideo() { return Call<int>(__func__); }
void showCrossPromotionLocalVideo() { Call(__func__); }

// Native banner.
int ifSucFetchNativeBanner() { return Call<int>(__func__); }
void showNativeBanner() { Call(__func__); }
void hideNativeBanner() { Call(__func__); }

// Device, permissions and links.
std::string getSignatureMd5() { return Call<std::string>(__func__); }
// The integer is passed through. Testing it against 1 or against 0 is the caller's choice, and the
// two tests disagree if the plug-in answers anything else.
int isHaveMicrophone() { return Call<int>(__func__); }
void requestMicrophone() { Call(__func__); }
void requestExternalStorage() { Call(__func__); }
void requestCamera() { Call(__func__); }
int isPermissionCameraGranted() { return Call<int>(__func__); }
void requestAlbum() { Call(__func__); }
int isPermissionAlbumGranted() { return Call<int>(__func__); }
// The permission text is not examined here. requestCamera and requestAlbum call plug-in methods of
// their own and do not pass through this one.
void requestPermission(std::string_view strPermission) { Call(__func__, strPermission); }
int isPermissionGranted(std::string_view strPermission) {
  return Call<int>(__func__, strPermission);
}
int isNotificationEnabled() { return Call<int>(__func__); }
void goToSet() { Call(__func__); }
int getBannerHeightPx() { return Call<int>(__func__); }
void oneLink(std::string_view name) { Call(__func__, name); }
int isNetworkConnected() { return Call<int>(__func__); }

// Remote configuration, scores and files.
std::string getMixpanelCfgString(std::string_view strKey) {
  return Call<std::string>(__func__, strKey);
}
std::int64_t getMixpanelCfgLong(std::string_view strKey) {
  return Call<std::int64_t>(__func__, strKey);
}
// The spelling of this name reaches the plug-in through __func__, so it can change only together
// with the plug-in's method.
std::string getFrieBaseCfgString(std::string_view strKey) {
  return Call<std::string>(__func__, strKey);
}
std::int64_t getFrieBaseCfgLong(std::string_view strKey) {
  return Call<std::int64_t>(__func__, strKey);
}
std::string getFirebaseRankID() { return Call<std::string>(__func__); }
// strUrl crosses exactly as given, with no escaping on this side.
std::string getFireBaseDBData(std::string_view strUrl) {
  return Call<std::string>(__func__, strUrl);
}
void submitFireBaseScore(std::string_view strGame, int nScore) { Call(__func__, strGame, nScore); }
void getFireBaseScores(std::string_view strGame) { Call(__func__, strGame); }
void getFireBaseInfoboxVersion(std::string_view strGame) { Call(__func__, strGame); }
void getFireBaseInfoboxUpdate(std::string_view strGame, std::string_view strLanguage) {
  Call(__func__, strGame, strLanguage);
}
void uploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                        std::string_view strMetaDataKeys) {
  Call(__func__, strGameName, strFilePath, strMetaDataKeys);
}
// Takes the same three texts as uploadFirebaseFile; the wish to force is carried by the method
// name alone, not by a flag.
void forceUploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                             std::string_view strMetaDataKeys) {
  Call(__func__, strGameName, strFilePath, strMetaDataKeys);
}
void downloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                          std::string_view strFileTmp) {
  Call(__func__, strGameName, strFileName, strFileTmp);
}
// As with the uploads, only the method name sets this apart from downloadFirebaseFile.
void forceDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                               std::string_view strFileTmp) {
  Call(__func__, strGameName, strFileName, strFileTmp);
}
void getFirebaseMetaData(std::string_view strGameName, std::string_view strFileName,
                         std::string_view strMetaDataKeys) {
  Call(__func__, strGameName, strFileName, strMetaDataKeys);
}
int cancelDownloadFirebaseFile() { return Call<int>(__func__); }
// Asks for no result, so the function cannot be used as a condition: the return carries no yes or
// no.
void isNeedDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName) {
  Call(__func__, strGameName, strFileName);
}

// Locale, time, version and storage.
std::string getLocalLanguage() { return Call<std::string>(__func__); }
std::string getAllLocalLanguage() { return Call<std::string>(__func__); }
// The 64-bit result leaves room for values above 2147483647, the most a 32-bit integer holds.
std::int64_t getNetUTCTimeSec() { return Call<std::int64_t>(__func__); }
std::int64_t getRealNetUTCTimeSec() { return Call<std::int64_t>(__func__); }
int getVersion() { return Call<int>(__func__); }
int getInfoboxVersion() { return Call<int>(__func__); }
int ifInstallSoftware(std::string_view packageName) { return Call<int>(__func__, packageName); }
// Goes to the plug-in's own method and not through PluginBridge::OpenLink, so a link opener set on
// the bridge does not see these links.
void openUrl(std::string_view strUrl) { Call(__func__, strUrl); }
void requestImpressionUrl(std::string_view strUrl) { Call(__func__, strUrl); }
std::string GetInternalPath() { return Call<std::string>(__func__); }

// Local notifications.
void startNotification(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                       std::string_view strContent) {
  // Four integers come first and two texts last. The ranges of day, hour and minute are not
  // checked here, so a value such as hour 25 would reach the plug-in.
  Call(__func__, notificationID, day, hour, minute, strTitle, strContent);
}
void cancelAllNotifications() { Call(__func__); }
void cancelNotificationById(int id) { Call(__func__, id); }
void initNotification() {}

// Device extras.
void saveImageToPhotoAlbum(std::string_view path) { Call(__func__, path); }
void vibrate(std::int64_t milSec, int count) { Call(__func__, milSec); }
void copyToClipboard(std::string_view strText) { Call(__func__, strText); }
void selectFromAlbum() { Call(__func__); }

// Firebase analytics.
void firebaseEvent(std::string_view sName) { Call(__func__, sName); }
void firebaseSetUserProperty(std::string_view strName, std::string_view strValue) {
  Call(__func__, strName, strValue);
}

// Device model, loading view and start interstitial.
int isIphoneX() { return Call<int>(__func__); }
// Calls a plug-in method of another name and turns its answer round: 0 gives true, any other
// integer false. Negating Call<bool> would not be the same, since that tests for 1 and would make
// an answer of 2 true as well.
bool isIphone() { return Call<int>("isPadNew") == 0; }
// isUse crosses as a flag, in contrast to integer switches such as isAutoShow, so the parameter
// has to stay a bool.
void setIsUseLoadingView(bool isUse) { Call(__func__, isUse); }
void setLoadingViewText(std::string_view sText) { Call(__func__, sText); }
void initStartInterstitialAdmob(std::string_view admobappid, std::string_view admobadunitid) {
  Call(__func__, admobappid, admobadunitid);
}
int isStartInterstitialAdmobCanShow() { return 0; }
void showStartInterstitialAdmob() { Call(__func__); }

// Product analytics.
void TGAEvent(std::string_view eventName, std::string_view eventProperties) {
  // eventProperties is sent as one text; nothing here parses it, so a malformed one is not noticed
  // on this side.
  Call(__func__, eventName, eventProperties);
}
void setTGAEventPublicProperties(std::string_view publicProperties) {
  Call(__func__, publicProperties);
}
void setTGAUserProperties(std::string_view userProperties) { Call(__func__, userProperties); }
void setTGAUserPropertiesOnce(std::string_view userProperties) { Call(__func__, userProperties); }
void addTGAUserProperties(std::string_view userProperties) { Call(__func__, userProperties); }

// Consent, new-user flag and remote tests.
int getIsGDPROK() { return Call<int>(__func__); }
// newUser is an integer and crosses as one; values other than 0 and 1 are not filtered out.
void setIsNewUser(int newUser) { Call(__func__, newUser); }
// The digit in the name selects the plug-in method, and nIndex crosses as its argument without a
// range check. The name must stay as spelt, since __func__ carries it over.
std::string getFirebaseTestVaule1(int nIndex) { return Call<std::string>(__func__, nIndex); }
std::string getFirebaseTestVaule2(int nIndex) { return Call<std::string>(__func__, nIndex); }
std::string getFirebaseTestGroupID() { return Call<std::string>(__func__); }
std::string getFirebaseTestTestID() { return Call<std::string>(__func__); }
void setFirebaseTestLocalString(std::string_view str) { Call(__func__, str); }

// Social network events and country filters.
void FacebookEvent(std::string_view eventName) { Call(__func__, eventName); }
void addDayCompleteLevel() { Call(__func__); }
// No list is kept on this side: each call hands one country to the plug-in, and
// removeFilterCountry sends its text the same way.
void addFilterCountry(std::string_view country) { Call(__func__, country); }
void removeFilterCountry(std::string_view country) { Call(__func__, country); }
// Takes no arguments, so whatever the event contains has to be known to the plug-in already.
void sendLevelEventToFB() { Call(__func__); }
void sendAdEventToFB() { Call(__func__); }

}  // namespace QuillonGame::Tools::QuillonIAPSDK
