// The operations that catch their own errors: the registration, the callback setters, and the
// links out of the game. Each logs an error at information level as "Error when
// QuillonIAPSDK.<name>:<message>" and returns normally.
#include <initializer_list>

#include "engine/core/log.h"
#include "platform_sdk/bridge/link_text.h"
#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/plugin_call.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"

namespace QuillonGame::Tools::QuillonIAPSDK {
namespace {

// Pairs a callback index with the method that is to receive it. The setters build these in braces,
// so the field order matters: index first, then method.
struct Registration {
  std::int32_t index;
  Handler method;
};

// Sends one registration to the plug-in and lets any error out. Both callers wrap it in Guarded,
// which is what keeps an error from reaching the game; a new caller has to do the same.
void Subscribe(std::int32_t index, std::string_view object, std::string_view method) {
  Call("subscribeHostCallBackFunctions", index, object, method);
}

// One guard for all the registrations of a setter: the first error skips the rest.
void Register(std::string_view log_name, std::string_view object,
              std::initializer_list<Registration> registrations) {
  // The lambda refers to the parameters and to the temporary list by reference, so it must finish
  // before Register returns and must not be stored. Registrations go out in the order of the list:
  // if the second of three fails, the first has been sent, the third is not tried, and nothing is
  // rolled back.
  Guarded(log_name, [&] {
    for (const Registration& r : registrations) Subscribe(r.index, object, r.method);
  });
}

// Hands a finished link to the current bridge. A missing bridge is raised as PluginError instead
// of being ignored, so the guard of the public function has something to log, with the link named
// in the message.
void OpenLink(const std::string& link) {
  PluginBridge* bridge = PluginBridge::Current();
  if (!bridge) throw PluginError("no plug-in bridge to open " + link);
  bridge->OpenLink(link);
}

// Gives the settings of the current bridge, looked up afresh on each call, or default-constructed
// ones when there is no bridge. The defaults are static because a reference to them is returned
// and has to stay valid after the function ends.
const BridgeSettings& Settings() {
  static const BridgeSettings defaults;
  PluginBridge* bridge = PluginBridge::Current();
  return bridge ? bridge->settings() : defaults;
}

// Builds the part of the link that both emailTo overloads share. The subject Hi gives "mailto:",
// the address, then "?subject=Hi". The subject is escaped because a raw ampersand or hash sign in
// it would end the field early; the address is inserted as given. The result ends inside the
// query, so a body can be appended with "&body=".
std::string MailLink(std::string_view address, std::string_view subject) {
  return std::string(FEEDBACK_CONTENT_START) + std::string(address) +
         std::string(FEEDBACK_CONTENT_CONNECTOR) + EscapeForLink(subject);
}

}  // namespace

// Returns a copy, so the text stays valid even if the bridge goes away. Without a bridge it is the
// default setting and not an error.
std::string TWITTER_URL() { return Settings().social_page_url; }
std::string FEEDBACK_EMAIL() { return Settings().feedback_email; }

void subscribeHostCallBackFunctions(int callbackindex, std::string_view gameobjectname,
                                    std::string_view metholdname) {
  // __func__ is read here, outside the lambda; inside it would name the lambda's call operator,
  // and the log would lose the function's name. The index is passed through unchecked, so a value
  // outside the CALLBACK_TYPE table is sent as well.
  Guarded(__func__, [&] { Subscribe(callbackindex, gameobjectname, metholdname); });
}

// The close method comes before the start method, both in the parameters and in the order of
// sending. Swapped arguments still compile, since both are Handlers, and would deliver each event
// to the wrong method.
void setPushADCallBack(std::string_view gameObjectName, Handler pushadclosefunc,
                       Handler showadfunc) {
  Register(
      __func__, gameObjectName,
      {{CALLBACK_TYPE_PUSHADS_CLOSED, pushadclosefunc}, {CALLBACK_TYPE_PUSHADS_START, showadfunc}});
}
// Adds the click event, index 12, to the two that setPushADCallBack registers. Call one or the
// other, as this one already covers indices 8 and 9.
void setPushADCallBackEx(std::string_view gameObjectName, Handler pushadclosefunc,
                         Handler showadfunc, Handler clickpushadfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_PUSHADS_CLOSED, pushadclosefunc},
            {CALLBACK_TYPE_PUSHADS_START, showadfunc},
            {CALLBACK_TYPE_PUSHADS_ClICK, clickpushadfunc}});
}
// Uses indices 19 and 20 for start and click, where setPushADCallBackEx uses 9 and 12; close is
// index 8 in both. Errors are logged under the name setPushADCallBackEx, so that log line does not
// tell which of the two was called.
void setPushADCallBackName(std::string_view gameObjectName, Handler pushadclosefunc,
                           Handler showadfunc, Handler clickpushadfunc) {
  Register("setPushADCallBackEx", gameObjectName,
           {{CALLBACK_TYPE_PUSHADS_CLOSED, pushadclosefunc},
            {CALLBACK_TYPE_PUSHADS_START_NAME, showadfunc},
            {CALLBACK_TYPE_PUSHADS_ClICK_NAME, clickpushadfunc}});
}
// The video counterpart of setPushADCallBackEx, with indices 17, 16 and 18. Its errors carry the
// name setPushADCallBackEx in the log too.
void setPushADVideoCallBack(std::string_view gameObjectName, Handler pushadclosefunc,
                            Handler showadfunc, Handler clickpushadfunc) {
  Register("setPushADCallBackEx", gameObjectName,
           {{CALLBACK_TYPE_PUSHADVIDEOS_CLOSED, pushadclosefunc},
            {CALLBACK_TYPE_PUSHADVIDEOS_START, showadfunc},
            {CALLBACK_TYPE_PUSHADVIDEOS_ClICK, clickpushadfunc}});
}
// Differs from setPushADVideoCallBack in start and click, which are 21 and 22 here; close stays
// 17. The log name is again setPushADCallBackEx.
void setPushADVideoCallBackName(std::string_view gameObjectName, Handler pushadclosefunc,
                                Handler showadfunc, Handler clickpushadfunc) {
  Register("setPushADCallBackEx", gameObjectName,
           {{CALLBACK_TYPE_PUSHADVIDEOS_CLOSED, pushadclosefunc},
            {CALLBACK_TYPE_PUSHADVIDEOS_START_NAME, showadfunc},
            {CALLBACK_TYPE_PUSHADVIDEOS_ClICK_NAME, clickpushadfunc}});
}
void setLocalVideoCallBackName(std::string_view gameObjectName, Handler closefunc) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_LOCALVIDEOS_CLOSED, closefunc}});
}
void setBannerShowCallBack(std::string_view gameObjectName, Handler showfunc) {
  // Written before the guarded part, so the log shows the call even when the registration then
  // fails. The object name follows without a separator: for Host the line reads "enter
  // setBannerShowCallBackHost".
  engine::LogInfo("enter setBannerShowCallBack" + std::string(gameObjectName));
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_BANNER_SHOW, showfunc}});
}
// MySdkTool::initSdkTool registers its full-screen ad methods through this setter: show is index 6
// and hide is index 7.
void setAdShowAndHideCallBack(std::string_view gameObjectName, Handler showadfunc,
                              Handler closeadfunc) {
  engine::LogInfo("enter setAdShowAndHideCallBack" + std::string(gameObjectName));
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_ADS_SHOW, showadfunc}, {CALLBACK_TYPE_ADS_HIDE, closeadfunc}});
}
// Registers the same show and hide indices as setAdShowAndHideCallBack and adds click, index 50.
// Unlike that setter it writes no entry line to the log.
void setAdShowAndHideCallBackEx(std::string_view gameObjectName, Handler showadfunc,
                                Handler closeadfunc, Handler clickfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_ADS_SHOW, showadfunc},
            {CALLBACK_TYPE_ADS_HIDE, closeadfunc},
            {CALLBACK_TYPE_ADS_CLICK, clickfunc}});
}
// Success is sent first although its index, 54, is the higher one; failure is 53. The constants
// are matched to the parameters by meaning, not by number.
void setAdFetchCallBack(std::string_view gameObjectName, Handler fetchSuccessFunc,
                        Handler fetchFailedFunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FETCHSUCCESSAD, fetchSuccessFunc},
            {CALLBACK_TYPE_FETCHFAILEDAD, fetchFailedFunc}});
}
// If registering the start method fails, the finish method is not registered either, so the game
// never gets one half of the pair without the first.
void setAudioCallBack(std::string_view gameObjectName, Handler startaudiofunc,
                      Handler finishaudiofunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_AUDIO_START, startaudiofunc},
            {CALLBACK_TYPE_AUDIO_FINISHED, finishaudiofunc}});
}
// finishivfunc gets index 10, for a rewarded video that ran to its end, and notfinishivfunc gets
// 11, for an interrupted one. The order is critical: MySdkTool grants the result of a video in the
// first method and drops the request in the second.
void setIncentivizedVedioCallBack(std::string_view gameObjectName, Handler finishivfunc,
                                  Handler notfinishivfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_REWARDADS_FINISHED, finishivfunc},
            {CALLBACK_TYPE_REWARDADS_INTERRUPT, notfinishivfunc}});
}
// Takes click before close, while the push ad setters take close first; check the order when
// copying a call from one to the other.
void setAppWallCallBack(std::string_view gameObjectName, Handler clickfunc, Handler closefunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_APPWALL_ClICK, clickfunc}, {CALLBACK_TYPE_APPWALL_CLOSE, closefunc}});
}
// The log name is written out and is spelled differently from the function, so search the log for
// setAppWallExitApplicationCallBack.
void setAppWallExitApplicaitonCallBack(std::string_view gameObjectName, Handler exitfunc) {
  Register("setAppWallExitApplicationCallBack", gameObjectName,
           {{CALLBACK_TYPE_APPWALL_EXITAPPLICATION, exitfunc}});
}
// This and the following Facebook and GS setters share one shape: the success method is sent
// first, then the failure method. An error on the first leaves both unregistered, an error on the
// second leaves only success in place, and either way the caller sees a normal return.
void setFacebookLoginCallBack(std::string_view gameObjectName, Handler loginsuccessfunc,
                              Handler loginfailedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FACEBOOK_LOGINSUCCESS, loginsuccessfunc},
            {CALLBACK_TYPE_FACEBOOK_LOGINFAILED, loginfailedfunc}});
}
void setFacebookReqPublishPermissionCallBack(std::string_view gameObjectName,
                                             Handler reqsuccessfunc, Handler reqfailedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONSUCCESS, reqsuccessfunc},
            {CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONFAILED, reqfailedfunc}});
}
void setFacebookSubmitScoreCallBack(std::string_view gameObjectName, Handler submitsuccessfunc,
                                    Handler submitfailedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FACEBOOK_SUBMITSCORESUCCESS, submitsuccessfunc},
            {CALLBACK_TYPE_FACEBOOK_SUBMITSCOREFAILED, submitfailedfunc}});
}
void setFacebookGetFriendsScoreCallBack(std::string_view gameObjectName, Handler successfunc,
                                        Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCORESUCCESS, successfunc},
            {CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCOREFAILED, failedfunc}});
}
void setFacebookGetFriendsImageCallBack(std::string_view gameObjectName, Handler successfunc,
                                        Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGESUCCESS, successfunc},
            {CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGEFAILED, failedfunc}});
}
void setFacebookShareCallBack(std::string_view gameObjectName, Handler sharesuccessfunc,
                              Handler sharefailedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FACEBOOK_SHARESUCCESS, sharesuccessfunc},
            {CALLBACK_TYPE_FACEBOOK_SHAREFAILED, sharefailedfunc}});
}
void setFacebookInviteCallBack(std::string_view gameObjectName, Handler invitesuccessfunc,
                               Handler invitefailedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FACEBOOK_INVITESUCCESS, invitesuccessfunc},
            {CALLBACK_TYPE_FACEBOOK_INVITEFAILED, invitefailedfunc}});
}
// The GS setters use their own indices, 36 to 47, so a login method registered here does not
// replace the Facebook one at 23 and 24.
void setGSLoginCallBack(std::string_view gameObjectName, Handler loginsuccessfunc,
                        Handler loginfailedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_GS_LOGINSUCCESS, loginsuccessfunc},
            {CALLBACK_TYPE_GS_LOGINFAILED, loginfailedfunc}});
}
void setGSSubmitScoreCallBack(std::string_view gameObjectName, Handler submitsuccessfunc,
                              Handler submitfailedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_GS_SUBMITSCORESUCCESS, submitsuccessfunc},
            {CALLBACK_TYPE_GS_SUBMITSCOREFAILED, submitfailedfunc}});
}
void setGSGetArroundMeScoreCallBack(std::string_view gameObjectName, Handler successfunc,
                                    Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_GS_GETARROUNDMESCORESUCCESS, successfunc},
            {CALLBACK_TYPE_GS_GETARROUNDMESCOREFAILED, failedfunc}});
}
void setGSChangeNameCallBack(std::string_view gameObjectName, Handler successfunc,
                             Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_GS_CHANGENAMESUCCESS, successfunc},
            {CALLBACK_TYPE_GS_CHANGENAMEFAILED, failedfunc}});
}
void setGSSubmitGameDataCallBack(std::string_view gameObjectName, Handler successfunc,
                                 Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_GS_SUBMITGAMEDATASUCCESS, successfunc},
            {CALLBACK_TYPE_GS_SUBMITGAMEDATAFAILED, failedfunc}});
}
void setGSGetGameDataCallBack(std::string_view gameObjectName, Handler successfunc,
                              Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_GS_GETGAMEDATASUCCESS, successfunc},
            {CALLBACK_TYPE_GS_GETGAMEDATAFAILED, failedfunc}});
}
// One event, one method: the list holds a single entry but still goes through Register, so that
// errors are caught as in the other setters.
void setBackPressedCallBackName(std::string_view gameObjectName, Handler func) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_BACKPRESSED, func}});
}
void setNetworkStateChangedCallBack(std::string_view gameObjectName, Handler func) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_NETWORKSTATECHANGED, func}});
}
// The FireBase pairs are 55 and 56 for scores, 57 and 58 for file downloads, 59 and 60 for
// metadata, and 63 and 64 for the infobox.
void setFireBaseGetScoresCallBack(std::string_view gameObjectName, Handler successfunc,
                                  Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FIREBASEGETSCORESSUCCESS, successfunc},
            {CALLBACK_TYPE_FIREBASEGETSCORESFAILED, failedfunc}});
}
void setFireBaseDownloadFileCallBack(std::string_view gameObjectName, Handler successfunc,
                                     Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FIREBASEDOWNLOADFILESUCCESS, successfunc},
            {CALLBACK_TYPE_FIREBASEDOWNLOADFILEFAILED, failedfunc}});
}
void setFireBaseGetMetaDataCallBack(std::string_view gameObjectName, Handler successfunc,
                                    Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FIREBASEGETMATADATASUCCESS, successfunc},
            {CALLBACK_TYPE_FIREBASEGETMATADATAFAILED, failedfunc}});
}
// Has a single index, 61, separate from the download pair at 57 and 58, so registering one does
// not cover the other.
void setFireBaseIsNeedDownloadFileCallBack(std::string_view gameObjectName, Handler func) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_FIREBASEISNEEDDOWNLOADFILE, func}});
}
void setFireBaseInfoboxGetUpdateCallBack(std::string_view gameObjectName, Handler successfunc,
                                         Handler failedfunc) {
  Register(__func__, gameObjectName,
           {{CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATESUCCESS, successfunc},
            {CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATEFAILED, failedfunc}});
}
// Index 62 is apart from the infobox pair at 63 and 64; a caller that wants both the check and the
// update has to use both setters.
void setFireBaseInfoboxIsNeedUpdateCallBack(std::string_view gameObjectName, Handler func) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_FIREBASEINFOBOXISNEEDUPDATE, func}});
}
void setSelectAlbumCallBack(std::string_view gameObjectName, Handler successfunc) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_SELECTALBUMSUCCESS, successfunc}});
}
void setTenjinDeepLinkCallBack(std::string_view gameObjectName, Handler successfunc) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_TENJINDEEPLINK, successfunc}});
}
void setPurchaseSuccCallBack_IOS(std::string_view gameObjectName, Handler purchasefunc,
                                 Handler getpricefunc) {}
// Takes purchase first and price second, although their indices are 2 and 1. The methods come as
// plain names here and are turned into Handlers in the list. The log name leaves out the platform
// suffix.
void setPurchaseSuccCallBack_android(std::string_view gameObjectName,
                                     std::string_view purchasefunc_name,
                                     std::string_view getpricefunc_name) {
  Register("setPurchaseSuccCallBack", gameObjectName,
           {{CALLBACK_TYPE_PURCHASE, purchasefunc_name},
            {CALLBACK_TYPE_FETCH_PRICE, getpricefunc_name}});
}
void setTestFuncCallBack(std::string_view gameObjectName, Handler pTestCallback) {
  Register(__func__, gameObjectName, {{CALLBACK_TYPE_NOT_DEFINED, pTestCallback}});
}

void showIRate() {
  // Sends a function code through the general test entry of the plug-in instead of calling a
  // method of its own; the code alone selects what runs.
  Guarded(__func__, [] { Call("setTestFunc2", FUNCTION_NAME_IRATE); });
}

void twitterFollow() {
  // The address is read inside the guarded lambda, so an error while reading the settings is
  // caught along with one from opening the link. Without a bridge the default address is read and
  // OpenLink then raises the error that gets logged.
  Guarded(__func__, [] { OpenLink(TWITTER_URL()); });
}

// The parameters are address, then subject. The overload with a body puts the body first, so
// adding a third argument at the end of an existing call would shift the meaning of all of them.
void emailTo(std::string_view address, std::string_view subject) {
  Guarded(__func__, [&] { OpenLink(MailLink(address, subject)); });
}

void emailTo(std::string_view body, std::string_view address, std::string_view subject) {
  // The body goes last and is escaped like the subject, so line breaks or ampersands in it can't
  // break up the query. The subject Hi and the body Yes give "?subject=Hi&body=Yes" after the
  // address.
  const std::string link =
      MailLink(address, subject) + std::string(FEEDBACK_BODY_CONNECTOR) + EscapeForLink(body);
  Guarded(__func__, [&] { OpenLink(link); });
}

}  // namespace QuillonGame::Tools::QuillonIAPSDK
