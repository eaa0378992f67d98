#pragma once
// The game's only road to the publisher's native plug-in: every operation of the plug-in's
// interface, each calling the static method of its name on the plug-in's class (unless its note
// says otherwise) with its parameters in order, a text array always as one argument.
//
// Results: a flag is true exactly when the plug-in answers 1. Without a plug-in, or when the
// plug-in raises an error, an operation raises PluginError; only the registration, the callback
// setters, both emailTo forms, twitterFollow and showIRate catch and log instead. Operations
// that do nothing or give a fixed value never fail.
//
// The answers of operations that finish later arrive through the callbacks registered here, at
// the start of a frame on the main thread (see PluginBridge).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform_sdk/bridge/plugin.h"
#include "platform_sdk/bridge/quillon_iap_sdk_constants.h"

namespace QuillonGame::Tools::QuillonIAPSDK {

// A callback handler: only the name of its method is used, registered with the plug-in.
using Handler = std::string_view;

// The publisher's social page and feedback address (settings of the running bridge).
std::string TWITTER_URL();
std::string FEEDBACK_EMAIL();

// Class access and registration.
// The plug-in's class handle (found on the first call and kept), or nullptr without a plug-in.
// Attaches the calling thread on every call.
PluginClass* getPluginClass();
// The same for the host activity class of the publisher's sample project.
PluginClass* getPluginActivityClass();
// Asks the plug-in to answer events of kind `callbackindex` by calling `metholdname` on the
// receiver named `gameobjectname`. Errors are logged, never raised.
void subscribeHostCallBackFunctions(int callbackindex, std::string_view gameobjectname,
                                    std::string_view metholdname);

// Advertising set-up.
// Passes BANNER_POS_TOP whatever it is given.
void initBannerAndInterstitial(int bannerPosition);
void initAmazon(std::string_view appkey, std::string_view slotid);
void initBanner(const char* const* adunits, int count);
void initBanner(const TextArray& adunits, int count);
void initBannerCustom(const char* const* adunits, int count, int isBottom, int isAutoShow);
void initBannerCustom(const TextArray& adunits, int count, int isBottom, int isAutoShow);
void initIntersitialWithPlacement(const char* const* placements, const char* const* adunits,
                                  int count);
// Passes only the array.
void initIntersitialWithAny(const TextArray& adunits, int count);
void initIntersitialWithPlacement(const TextArray& placements, const TextArray& adunits, int count);
void initRewardVideoWithPlacement(const char* const* placements, const char* const* adunits,
                                  int count);
// Passes only the array.
void initRewardVideoWithAny(const TextArray& adunits, int count);
void initRewardVideoWithPlacement(const TextArray& placements, const TextArray& adunits, int count);

// Banners.
bool ifSucFetchBanner();
void fetchBanner();
void showBanner();
void hideBanner();
void removeBanner();

// Interstitials (full-screen ads, BigAd in the names).
// Does nothing.
void addBigAd();
int isBigAdAvailableWithAny();
int isBigAdAvailableWithAnyInterval(int nIntervalSec);
int isBigAdAvailableWithPlacement(std::string_view strPlacement);
int isBigAdAvailableWithPlacementInterval(std::string_view strPlacement, int nIntervalSec);
void showBigAd();
std::string showBigAdWithAny();
std::string showBigAdWithAnyInterval(int nIntervalSec);
void showBigAdWithPlacement(std::string_view strPlacement);
void showBigAdWithPlacementInterval(std::string_view strPlacement, int nIntervalSec);
void hideBigAd();
bool isBigAdAvailable();
void fetchBigAd();

// Rewarded and normal video.
void fetchIncentivizedVideo();
bool ifSucFetchIncentivizedVideo();
int ifSucFetchIncentivizedVideoWithAny();
int ifSucFetchIncentivizedVideoWithPlacement(std::string_view strPlacement);
void showIncentivizedVideo();
void showIncentivizedVideoWithAny();
void showIncentivizedVideoWithPlacement(std::string_view strPlacement);
void fetchNormalVideo();
bool ifSucFetchNormalVideo();
void showNormalVideo();

// Native ads.
void initNativeAds(std::string_view strAdunit, int nWidthPixel, int nHeightPixel, float fScale);
int isdNativeAdsCanShow();
void showNativeAds();
void hideNativeAds();
void hideAndRefreshNativeAds();
void hideAndRefreshNativeAdsInterval(int nIntervalSec);

// Callback setters: each registers its handlers' method names with the receiver named
// gameObjectName, in the order of its parameters, inside one guard: an error is logged and
// skips the registrations after it.
void setPushADCallBack(std::string_view gameObjectName, Handler pushadclosefunc,
                       Handler showadfunc);
void setPushADCallBackEx(std::string_view gameObjectName, Handler pushadclosefunc,
                         Handler showadfunc, Handler clickpushadfunc);
void setPushADCallBackName(std::string_view gameObjectName, Handler pushadclosefunc,
                           Handler showadfunc, Handler clickpushadfunc);
void setPushADVideoCallBack(std::string_view gameObjectName, Handler pushadclosefunc,
                            Handler showadfunc, Handler clickpushadfunc);
void setPushADVideoCallBackName(std::string_view gameObjectName, Handler pushadclosefunc,
                                Handler showadfunc, Handler clickpushadfunc);
void setLocalVideoCallBackName(std::string_view gameObjectName, Handler closefunc);
void setBannerShowCallBack(std::string_view gameObjectName, Handler showfunc);
void setAdShowAndHideCallBack(std::string_view gameObjectName, Handler showadfunc,
                              Handler closeadfunc);
void setAdShowAndHideCallBackEx(std::string_view gameObjectName, Handler showadfunc,
                                Handler closeadfunc, Handler clickfunc);
void setAdFetchCallBack(std::string_view gameObjectName, Handler fetchSuccessFunc,
                        Handler fetchFailedFunc);
void setAudioCallBack(std::string_view gameObjectName, Handler startaudiofunc,
                      Handler finishaudiofunc);
void setIncentivizedVedioCallBack(std::string_view gameObjectName, Handler finishivfunc,
                                  Handler notfinishivfunc);
void setAppWallCallBack(std::string_view gameObjectName, Handler clickfunc, Handler closefunc);
void setAppWallExitApplicaitonCallBack(std::string_view gameObjectName, Handler exitfunc);
void setFacebookLoginCallBack(std::string_view gameObjectName, Handler loginsuccessfunc,
                              Handler loginfailedfunc);
void setFacebookReqPublishPermissionCallBack(std::string_view gameObjectName,
                                             Handler reqsuccessfunc, Handler reqfailedfunc);
void setFacebookSubmitScoreCallBack(std::string_view gameObjectName, Handler submitsuccessfunc,
                                    Handler submitfailedfunc);
void setFacebookGetFriendsScoreCallBack(std::string_view gameObjectName, Handler successfunc,
                                        Handler failedfunc);
void setFacebookGetFriendsImageCallBack(std::string_view gameObjectName, Handler successfunc,
                                        Handler failedfunc);
void setFacebookShareCallBack(std::string_view gameObjectName, Handler sharesuccessfunc,
                              Handler sharefailedfunc);
void setFacebookInviteCallBack(std::string_view gameObjectName, Handler invitesuccessfunc,
                               Handler invitefailedfunc);
void setGSLoginCallBack(std::string_view gameObjectName, Handler loginsuccessfunc,
                        Handler loginfailedfunc);
void setGSSubmitScoreCallBack(std::string_view gameObjectName, Handler submitsuccessfunc,
                              Handler submitfailedfunc);
void setGSGetArroundMeScoreCallBack(std::string_view gameObjectName, Handler successfunc,
                                    Handler failedfunc);
void setGSChangeNameCallBack(std::string_view gameObjectName, Handler successfunc,
                             Handler failedfunc);
void setGSSubmitGameDataCallBack(std::string_view gameObjectName, Handler successfunc,
                                 Handler failedfunc);
void setGSGetGameDataCallBack(std::string_view gameObjectName, Handler successfunc,
                              Handler failedfunc);
void setBackPressedCallBackName(std::string_view gameObjectName, Handler func);
void setNetworkStateChangedCallBack(std::string_view gameObjectName, Handler func);
void setFireBaseGetScoresCallBack(std::string_view gameObjectName, Handler successfunc,
                                  Handler failedfunc);
void setFireBaseDownloadFileCallBack(std::string_view gameObjectName, Handler successfunc,
                                     Handler failedfunc);
void setFireBaseGetMetaDataCallBack(std::string_view gameObjectName, Handler successfunc,
                                    Handler failedfunc);
void setFireBaseIsNeedDownloadFileCallBack(std::string_view gameObjectName, Handler func);
void setFireBaseInfoboxGetUpdateCallBack(std::string_view gameObjectName, Handler successfunc,
                                         Handler failedfunc);
void setFireBaseInfoboxIsNeedUpdateCallBack(std::string_view gameObjectName, Handler func);
void setSelectAlbumCallBack(std::string_view gameObjectName, Handler successfunc);
void setTenjinDeepLinkCallBack(std::string_view gameObjectName, Handler successfunc);
// Does nothing.
void setPurchaseSuccCallBack_IOS(std::string_view gameObjectName, Handler purchasefunc,
                                 Handler getpricefunc);
// Registers index 2 for the purchase answer, then index 1 for the price answer, with the
// method names given as texts.
void setPurchaseSuccCallBack_android(std::string_view gameObjectName,
                                     std::string_view purchasefunc_name,
                                     std::string_view getpricefunc_name);
void setTestFuncCallBack(std::string_view gameObjectName, Handler pTestCallback);

// Game services (leaderboards, achievements).
void authenticateLocalPlayer();
void submitScoreToCatagory(int score, std::string_view chcat);
void showLeaderboard(std::string_view chcat);
void showGameCenter();
// Passes only the identifier.
void reportAchievement(std::string_view identifier, int percentComplete, int showCompletionBanner);
// These three do nothing.
void resetAchievements();
void reportCachedAchievements();
void saveCachedAchievements();
void showAchievements();

// Store.
void purchase(std::string_view objid, int itemType);
void getAllProductsInfo(const char* const* iapnames, int iapcount);
void getAllProductsInfo(const TextArray& iapnames, int iapcount);
void getAllProductsInfoNew(const char* const* iapnames, int iapcount, const char* const* subsNames,
                           int subsCount);
void getAllProductsInfoNew(const TextArray& iapnames, int iapcount, const TextArray& subsNames,
                           int subsCount);
void restorePurchase();
// Passes the array and its length; nothing happens without an array.
void declareNoneConsumableProducts(const TextArray* itemNames);
// These two give 0 without a call.
std::int64_t getSubscriptionExpireDateSec();
int getIsSubscriptionTrial();

// Rating, mail, sharing and social pages.
void showRateApp(std::string_view sname, std::string_view sid);
// Calls the plug-in's showRateApp.
void showRateAppNew(std::string_view sname, std::string_view sid);
// False without a call.
bool isCanRateNe();
void dianZan();
// Opens the publisher's social page (TWITTER_URL) with the link opener; errors are logged.
void twitterFollow();
std::string getEmailBody();
// Opens "mailto:" address "?subject=" subject (escaped); errors are logged. The three-text
// form adds "&body=" and the escaped body; only the opening is guarded.
void emailTo(std::string_view address, std::string_view subject);
void emailTo(std::string_view body, std::string_view address, std::string_view subject);
void shareApp(std::string_view stext, std::string_view img, std::string_view sname,
              std::string_view sid);
void shareAppAllUrl(std::string_view stext, std::string_view img, std::string_view sname,
                    std::string_view sid);
// Calls setTestFunc2 with "IRATE"; errors are logged.
void showIRate();
void faceBook(std::string_view sName, std::string_view sID);
void instagram(std::string_view sName);
void twitter(std::string_view sName);
void shareAppFacebook(std::string_view stext, std::string_view img, std::string_view sname,
                      std::string_view sid);
void shareAppTwitter(std::string_view stext, std::string_view img, std::string_view sname,
                     std::string_view sid);
void shareAppInstagram(std::string_view stext, std::string_view img, std::string_view sname,
                       std::string_view sid);

// Test function.
void setTestFunc2(std::string_view pTestData);

// Cross-promotion ads.
void addPushAd(std::string_view pAppName, int pLinkAddress);
bool ifSucFetchPushAd();
void fetchPushAd(std::string_view pAppName, int pLinkAddress);
void showPushAd();
void showLocalPushAd(std::string_view imgPath, std::string_view packageName,
                     int isShowInstallAnimation);

// Game analytics service.
// Does nothing.
void gameAnalyticsChargeReq(std::string_view orderid, std::string_view iapid, double amount,
                            std::string_view currencyType, double virtualAmount,
                            std::string_view payType);
// Passes the name, then "itemtype" and "wherebuy".
void gameAnalyticsChargeSuccess(std::string_view sName);
void gameAnalyticsMissionBegin(std::string_view sName);
void gameAnalyticsMissionComplete(std::string_view sName);
void gameAnalyticsMissionFailed(std::string_view sName, std::string_view sCause);
void gameAnalyticsEvent(std::string_view sName);
std::int64_t getGameanalyticsCfgLong(std::string_view strKey);
std::string getGameanalyticsCfgString(std::string_view strKey);

// App wall and store pages.
bool isSucFetchAppWall();
void showAppWall();
void showExitAppWall();
void showFacebookTestBanner(std::string_view sHashID);
void openStore();
void openStoreApp(std::string_view sPackageName);

// Social network account.
bool isFacebookAlreadyLogin();
void loginFacebook();
void logoutFacebook();
void shareFacebook(std::string_view shareUrl, std::string_view shareTitle,
                   std::string_view shareDescription);
void inviteFacebook(std::string_view appLinkUrl, std::string_view previewImgUrl);
void requestPublishPermission();
void facebookSubmitScore(int score);
void getFacebookFriendsScore();
void getFacebookFriendsImage(std::string_view strUserId);
std::string getFacebookUserID();
std::string getFacebookUserName();

// Attribution and event services.
void appsFlyerEvent(std::string_view strEvent);
void appsFlyerMissionBegin(std::string_view strLevel);
void appsFlyerMissionComplete(std::string_view strLevel);
void appsFlyerMissionFailed(std::string_view strLevel);
void tenjinEvent(std::string_view strEvent);
void tenjinEventWithValue(std::string_view strEvent, int nVal);
void mixPanelEvent(std::string_view strEvent);
void mixPanelSetPeopleProperty(std::string_view strName, std::string_view strValue);
void mixPanelSetPeoplePropertyDouble(std::string_view strName, double dbValue);
void mixPanelRegisterSuperProperty(std::string_view strName, std::string_view strValue);
void mixPanelRegisterSuperPropertyOnce(std::string_view strName, std::string_view strValue);

// Game server.
bool isGSAlreadyLogin();
void loginGS(std::string_view strUserName);
void loginGSWithFacebook();
void submitGSScore(std::string_view strScoreEvtKey, std::string_view strScoreEvtAttr, int score);
void getAroundMeGSScore(std::string_view strLBShortCode, std::string_view strScoreEvtAttr,
                        int entryCount);
void changeGSDisplayName(std::string_view strUserName);
void submitGSGameData(std::string_view strEventKey, std::string_view strAttributeKeyName,
                      std::string_view strAttributeKeyValue, std::string_view strAttributeName,
                      std::string_view strAttributeData);
void getGSGameData(std::string_view strEventKey, std::string_view strAttributeKeyName,
                   std::string_view strAttributeKeyValue);

// Local and cross-promotion videos.
void initLocalVideo(std::string_view strPath, int nWidth, int nHeight);
int ifSucFetchLocalVideo();
void showLocalVideo();
void initCrossPromotionLocalVideo(std::string_view packageName, std::string_view strPath,
                                  int nWidth, int nHeight);
int ifSucCrossPromotionLocalVideo();
void showCrossPromotionLocalVideo();

// Native banner.
int ifSucFetchNativeBanner();
void showNativeBanner();
void hideNativeBanner();

// Device, permissions and links.
std::string getSignatureMd5();
int isHaveMicrophone();
void requestMicrophone();
void requestExternalStorage();
void requestCamera();
int isPermissionCameraGranted();
void requestAlbum();
int isPermissionAlbumGranted();
void requestPermission(std::string_view strPermission);
int isPermissionGranted(std::string_view strPermission);
int isNotificationEnabled();
void goToSet();
int getBannerHeightPx();
void oneLink(std::string_view name);
int isNetworkConnected();

// Remote configuration, scores and files.
std::string getMixpanelCfgString(std::string_view strKey);
std::int64_t getMixpanelCfgLong(std::string_view strKey);
std::string getFrieBaseCfgString(std::string_view strKey);
std::int64_t getFrieBaseCfgLong(std::string_view strKey);
std::string getFirebaseRankID();
std::string getFireBaseDBData(std::string_view strUrl);
void submitFireBaseScore(std::string_view strGame, int nScore);
void getFireBaseScores(std::string_view strGame);
void getFireBaseInfoboxVersion(std::string_view strGame);
void getFireBaseInfoboxUpdate(std::string_view strGame, std::string_view strLanguage);
void uploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                        std::string_view strMetaDataKeys);
void forceUploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                             std::string_view strMetaDataKeys);
void downloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                          std::string_view strFileTmp);
void forceDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                               std::string_view strFileTmp);
void getFirebaseMetaData(std::string_view strGameName, std::string_view strFileName,
                         std::string_view strMetaDataKeys);
int cancelDownloadFirebaseFile();
void isNeedDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName);

// Locale, time, version and storage.
std::string getLocalLanguage();
std::string getAllLocalLanguage();
std::int64_t getNetUTCTimeSec();
std::int64_t getRealNetUTCTimeSec();
int getVersion();
int getInfoboxVersion();
int ifInstallSoftware(std::string_view packageName);
void openUrl(std::string_view strUrl);
void requestImpressionUrl(std::string_view strUrl);
std::string GetInternalPath();

// Local notifications.
void startNotification(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                       std::string_view strContent);
void cancelAllNotifications();
void cancelNotificationById(int id);
// Does nothing.
void initNotification();

// Device extras.
void saveImageToPhotoAlbum(std::string_view path);
// Passes only the duration.
void vibrate(std::int64_t milSec, int count);
void copyToClipboard(std::string_view strText);
void selectFromAlbum();

// Firebase analytics.
void firebaseEvent(std::string_view sName);
void firebaseSetUserProperty(std::string_view strName, std::string_view strValue);

// Device model, loading view and start interstitial.
int isIphoneX();
// Calls the plug-in's isPadNew: true exactly when it answers 0.
bool isIphone();
void setIsUseLoadingView(bool isUse);
void setLoadingViewText(std::string_view sText);
void initStartInterstitialAdmob(std::string_view admobappid, std::string_view admobadunitid);
// 0 without a call.
int isStartInterstitialAdmobCanShow();
void showStartInterstitialAdmob();

// Product analytics.
void TGAEvent(std::string_view eventName, std::string_view eventProperties);
void setTGAEventPublicProperties(std::string_view publicProperties);
void setTGAUserProperties(std::string_view userProperties);
void setTGAUserPropertiesOnce(std::string_view userProperties);
void addTGAUserProperties(std::string_view userProperties);

// Consent, new-user flag and remote tests.
int getIsGDPROK();
void setIsNewUser(int newUser);
std::string getFirebaseTestVaule1(int nIndex);
std::string getFirebaseTestVaule2(int nIndex);
std::string getFirebaseTestGroupID();
std::string getFirebaseTestTestID();
void setFirebaseTestLocalString(std::string_view str);

// Social network events and country filters.
void FacebookEvent(std::string_view eventName);
void addDayCompleteLevel();
void addFilterCountry(std::string_view country);
void removeFilterCountry(std::string_view country);
void sendLevelEventToFB();
void sendAdEventToFB();

}  // namespace QuillonGame::Tools::QuillonIAPSDK

namespace QuillonGame::Tools::toquillon {
// Kept for the plug-in's protocol; does nothing.
inline void subscribeHostCallBackFunctions(int callbackindex, std::string_view gameobjectname,
                                           std::string_view metholdname) {}
}  // namespace QuillonGame::Tools::toquillon
