package com.vorn.tesku.lottaroo.msgs;

import java.util.ArrayList;
import java.util.List;

/** Keeps the local messages that the library sends. */
public final class MsgMgr {
    public static final List<byte[]> received = new ArrayList<>();

    static void sendDataToJava(byte[] frame) {
        received.add(frame);
    }
}
