package com.vorn.tesku.lottaroo;

/** Life cycle and input, into the library. Call these on the render thread. */
public final class GameSurface {
    public static native void setDirectories(String assets, String externalFiles, String settings);
    /** Returns null, or what is wrong with the file. */
    public static native String loadDeployment(String path);

    public static native boolean init(int width, int height);
    public static native void render();
    public static native void pause();
    public static native void resume();
    public static native void shutDown();

    /** Phases: 0 began, 1 moved, 2 ended, 3 cancelled. Pixels from the top-left corner. */
    public static native void touch(int phase, int finger, float x, float y);
    /** 1 back, 2 menu. */
    public static native void pressKey(int key);
    public static native void insertText(String text);
    public static native void deleteBackward();
    public static native void keyboardWillShow(float height);
    public static native void keyboardWillHide();
    /** Null when the dialog was cancelled. */
    public static native void finishInputDialog(String text);
}
