package com.vorn.tesku.lottaroo;

/** Device facts and local messages, into the library. */
public final class DataLayer {
    public static native void sendDataToCpp(byte[] frame);
    public static native void invokeMsg(byte[] frame);
    public static native String getParam(int index);

    public static native void setDeviceId(String id);
    public static native void setDeviceModel(String model);
    public static native void setVersionName(String name);
    public static native void setPackageName(String name);
    public static native void setIMEI(String imei);
    public static native void setLocalMacAddress(String address);
    public static native void setAndroidId(String id);
    public static native void setCUPType(String type);
    public static native void setDumpFilePath(String directory);
    public static native void setAccounts(String names);
}
