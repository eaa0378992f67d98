/*
 * Fixes the numbers and texts that the game and the plug-in exchange, so the code that sends them
 * holds no bare literals. The callback indices form the largest group: a setter passes one with a
 * receiver object's name and a method name, and the number is what identifies the event in that
 * registration. The link texts are joined in a fixed order around an address, a subject and a
 * body. All are inline constexpr, so the header can be included in many sources without duplicate
 * definitions, and the string views point at literals that last for the whole run.
 */
#pragma once
// The constants of the plug-in's protocol: item types of a purchase, success flags, banner
// places, the parts of a mail link, and the callback indices under which the game registers the
// methods that receive the plug-in's answers.
#include <cstdint>
#include <string_view>

namespace QuillonGame::Tools::QuillonIAPSDK {

// The item types count up from 0, so a zero-initialised type reads as this one and not as "unset".
inline constexpr int PARAM_PURCHASE_ITEM_TYPE_NORAML = 0;       // non-consumable
inline constexpr int PARAM_PURCHASE_ITEM_TYPE_CONSUMPTIVE = 1;  // consumable
inline constexpr int PARAM_PURCHASE_ITEM_TYPE_SUBSCRIPTION = 2;

// The value of a success flag in the plug-in's answers.
inline constexpr int FLAG_PURCHASE_SUCCESS = 1;
// Has the same value as FLAG_PURCHASE_SUCCESS but belongs to a different answer, so the two can
// change independently.
inline constexpr int FLAG_FETCH_PUSHAD_SUCCESS = 1;

// Bottom is 0, so a position that was left at zero means the bottom of the screen.
inline constexpr int BANNER_POS_BOTTOM = 0;
inline constexpr int BANNER_POS_TOP = 1;
inline constexpr int PUSH_ADS_LINK_ADDRESS_DEFAULT = 2;

// Test-function codes.
inline constexpr std::string_view SEPERATOR_TEST_FUNCTION_PARAMS = "|";
inline constexpr std::string_view FUNCTION_NAME_FLURRY = "FLURRY";
inline constexpr std::string_view FUNCTION_NAME_IRATE = "IRATE";

// The parts of a mail link: "mailto:" address "?subject=" subject "&body=" body.
inline constexpr std::string_view FEEDBACK_SUBJECT = "Feedback";
// Comes first in the link; the address follows directly, without slashes, as the mailto scheme
// requires.
inline constexpr std::string_view FEEDBACK_CONTENT_START = "mailto:";
// The question mark opens the query part and may appear once, so the subject has to be the first
// field after the address.
inline constexpr std::string_view FEEDBACK_CONTENT_CONNECTOR = "?subject=";
// Starts with an ampersand because it continues a query that FEEDBACK_CONTENT_CONNECTOR has
// already opened; used without a subject before it, the body would become part of the address.
inline constexpr std::string_view FEEDBACK_BODY_CONNECTOR = "&body=";

// Callback indices, the first argument of every registration. The game registers 1, 2, 6, 7,
// 10 and 11; note that 8 is closed and 9 is start.
inline constexpr std::int32_t CALLBACK_TYPE_NOT_DEFINED = 0;
// The indices run from 0 to 67 without gaps. Only the number travels in a registration, so
// renumbering an entry silently redirects its event, whereas renaming a constant changes nothing
// for the plug-in.
inline constexpr std::int32_t CALLBACK_TYPE_FETCH_PRICE = 1;
inline constexpr std::int32_t CALLBACK_TYPE_PURCHASE = 2;
inline constexpr std::int32_t CALLBACK_TYPE_AUDIO_START = 3;
inline constexpr std::int32_t CALLBACK_TYPE_AUDIO_FINISHED = 4;
inline constexpr std::int32_t CALLBACK_TYPE_NATIVE_TEST_FUNCTION = 5;
inline constexpr std::int32_t CALLBACK_TYPE_ADS_SHOW = 6;
inline constexpr std::int32_t CALLBACK_TYPE_ADS_HIDE = 7;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADS_CLOSED = 8;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADS_START = 9;
inline constexpr std::int32_t CALLBACK_TYPE_REWARDADS_FINISHED = 10;
inline constexpr std::int32_t CALLBACK_TYPE_REWARDADS_INTERRUPT = 11;
// The fourth letter from the end is a small L in this and the other ClICK names, while
// CALLBACK_TYPE_ADS_CLICK is all capitals; copy the names instead of typing them.
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADS_ClICK = 12;
inline constexpr std::int32_t CALLBACK_TYPE_APPWALL_ClICK = 13;
inline constexpr std::int32_t CALLBACK_TYPE_APPWALL_CLOSE = 14;
inline constexpr std::int32_t CALLBACK_TYPE_APPWALL_EXITAPPLICATION = 15;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADVIDEOS_START = 16;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADVIDEOS_CLOSED = 17;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADVIDEOS_ClICK = 18;
// The _NAME indices, 19 to 22, are counterparts of 9, 12, 16 and 18. Closing has no counterpart,
// so both families of setters use 8 or 17 for it.
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADS_START_NAME = 19;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADS_ClICK_NAME = 20;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADVIDEOS_START_NAME = 21;
inline constexpr std::int32_t CALLBACK_TYPE_PUSHADVIDEOS_ClICK_NAME = 22;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_LOGINSUCCESS = 23;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_LOGINFAILED = 24;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_SHARESUCCESS = 25;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_SHAREFAILED = 26;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_INVITESUCCESS = 27;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_INVITEFAILED = 28;
// Sits between Facebook pairs and shifts their parity: success is odd up to 27 and even from 30 to
// 48, so an outcome can't be told from whether the index is odd.
inline constexpr std::int32_t CALLBACK_TYPE_LOCALVIDEOS_CLOSED = 29;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONSUCCESS = 30;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONFAILED = 31;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_SUBMITSCORESUCCESS = 32;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_SUBMITSCOREFAILED = 33;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCORESUCCESS = 34;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCOREFAILED = 35;
inline constexpr std::int32_t CALLBACK_TYPE_GS_LOGINSUCCESS = 36;
inline constexpr std::int32_t CALLBACK_TYPE_GS_LOGINFAILED = 37;
inline constexpr std::int32_t CALLBACK_TYPE_GS_SUBMITSCORESUCCESS = 38;
inline constexpr std::int32_t CALLBACK_TYPE_GS_SUBMITSCOREFAILED = 39;
inline constexpr std::int32_t CALLBACK_TYPE_GS_GETARROUNDMESCORESUCCESS = 40;
inline constexpr std::int32_t CALLBACK_TYPE_GS_GETARROUNDMESCOREFAILED = 41;
inline constexpr std::int32_t CALLBACK_TYPE_GS_CHANGENAMESUCCESS = 42;
inline constexpr std::int32_t CALLBACK_TYPE_GS_CHANGENAMEFAILED = 43;
inline constexpr std::int32_t CALLBACK_TYPE_GS_SUBMITGAMEDATASUCCESS = 44;
inline constexpr std::int32_t CALLBACK_TYPE_GS_SUBMITGAMEDATAFAILED = 45;
inline constexpr std::int32_t CALLBACK_TYPE_GS_GETGAMEDATASUCCESS = 46;
inline constexpr std::int32_t CALLBACK_TYPE_GS_GETGAMEDATAFAILED = 47;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGESUCCESS = 48;
inline constexpr std::int32_t CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGEFAILED = 49;
// Goes with 6 and 7, the show and hide events, although it is far from them in the table.
inline constexpr std::int32_t CALLBACK_TYPE_ADS_CLICK = 50;
inline constexpr std::int32_t CALLBACK_TYPE_BACKPRESSED = 51;
inline constexpr std::int32_t CALLBACK_TYPE_NETWORKSTATECHANGED = 52;
// Failure comes before success in this pair, the reverse of the SUCCESS and FAILED pairs around
// it.
inline constexpr std::int32_t CALLBACK_TYPE_FETCHFAILEDAD = 53;
inline constexpr std::int32_t CALLBACK_TYPE_FETCHSUCCESSAD = 54;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEGETSCORESSUCCESS = 55;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEGETSCORESFAILED = 56;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEDOWNLOADFILESUCCESS = 57;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEDOWNLOADFILEFAILED = 58;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEGETMATADATASUCCESS = 59;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEGETMATADATAFAILED = 60;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEISNEEDDOWNLOADFILE = 61;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEINFOBOXISNEEDUPDATE = 62;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATESUCCESS = 63;
inline constexpr std::int32_t CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATEFAILED = 64;
// Has no failure partner in the table, so no failure method can be registered for it.
inline constexpr std::int32_t CALLBACK_TYPE_SELECTALBUMSUCCESS = 65;
inline constexpr std::int32_t CALLBACK_TYPE_TENJINDEEPLINK = 66;
inline constexpr std::int32_t CALLBACK_TYPE_BANNER_SHOW = 67;
}  // namespace QuillonGame::Tools::QuillonIAPSDK
