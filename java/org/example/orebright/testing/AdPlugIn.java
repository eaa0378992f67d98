package org.example.orebright.testing;

// A small plug-in class for testing the JNI road in a real Java VM: it records every call it
// gets, one line each, and answers a rewarded video from a thread of its own through the native
// method that the native side binds.
public final class AdPlugIn {
  private static final StringBuilder calls = new StringBuilder();
  private static String videoReceiver = "";
  private static String videoFinishedMethod = "";

  private AdPlugIn() {}

  // Bound by the native side: asks for `method` of `receiver` to be called with `text`.
  static native void answer(String receiver, String method, String text);

  private static synchronized void record(String line) {
    calls.append(line).append('\n');
  }

  // The calls since the last take.
  public static synchronized String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  public static String echo(String text) {
    return text;
  }

  public static void subscribeHostCallBackFunctions(int index, String receiver, String method) {
    record("subscribeHostCallBackFunctions " + index + " " + receiver + " " + method);
    if (index == 10) {
      videoReceiver = receiver;
      videoFinishedMethod = method;
    }
  }

  public static String GetInternalPath() {
    record("GetInternalPath");
    return "/data/user/0/org.example.orebright/files";
  }

  public static int ifSucFetchIncentivizedVideoWithAny() {
    record("ifSucFetchIncentivizedVideoWithAny");
    return 1;
  }

  public static void showIncentivizedVideoWithAny() {
    record("showIncentivizedVideoWithAny");
    final String receiver = videoReceiver;
    final String method = videoFinishedMethod;
    Thread player = new Thread(() -> answer(receiver, method, "video1"));
    player.start();
  }

  public static int isPadNew() {
    return 0;
  }

  public static long getNetUTCTimeSec() {
    return 1700000000123L;
  }

  public static String getFacebookUserName() {
    return null;
  }

  public static void startNotification(
      int id, int day, int hour, int minute, String title, String content) {
    record("startNotification " + id + " " + day + " " + hour + " " + minute + " " + title + " "
        + content);
  }

  public static void initNativeAds(String unit, int width, int height, float scale) {
    record("initNativeAds " + unit + " " + width + " " + height + " " + scale);
  }

  public static void vibrate(long milliseconds) {
    record("vibrate " + milliseconds);
  }

  public static void mixPanelSetPeoplePropertyDouble(String name, double value) {
    record("mixPanelSetPeoplePropertyDouble " + name + " " + value);
  }

  public static void setIsUseLoadingView(boolean use) {
    record("setIsUseLoadingView " + use);
  }

  public static void initRewardVideoWithAny(String[] units) {
    record("initRewardVideoWithAny " + units.length + " [" + String.join(",", units) + "]");
  }

  public static void TGAEvent(String name, String properties) {
    record("TGAEvent " + name + " " + properties);
  }

  public static void showBanner() {
    throw new IllegalStateException("no banner in this test");
  }
}
