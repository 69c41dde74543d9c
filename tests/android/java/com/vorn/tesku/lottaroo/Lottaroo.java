package com.vorn.tesku.lottaroo;

import com.vorn.tesku.lottaroo.msgs.MsgMgr;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** A stand-in for the activity. It lacks most of the methods that the library may call, which must do no harm. */
public final class Lottaroo {
    private static final String DATA = System.getProperty("data");
    private static final List<String> boxTitles = new ArrayList<>();
    private static boolean hasQuit;

    static void showMessageBox(String title, String text) {
        boxTitles.add(title);
        throw new IllegalStateException("this must not reach the library's caller");
    }

    static void quit() {
        hasQuit = true;
    }

    /** Returns 1 when every check holds. */
    static int run() {
        try {
            System.load(System.getProperty("library"));
            setAndReadFacts();
            start();
            exchangeMessages();
            endWithTheBackKey();
            return 1;
        } catch (Throwable failure) {
            failure.printStackTrace();
            return 0;
        }
    }

    private static void setAndReadFacts() {
        expect(true, GameSurface.loadDeployment(DATA + "/missing.json").contains("missing.json"));
        expect(null, GameSurface.loadDeployment(DATA + "/deployment.json"));
        DataLayer.setDeviceId("d".repeat(100));
        DataLayer.setVersionName("1.0 é😀");
        DataLayer.setVersionName(null);
        DataLayer.setPackageName("com.example.bingo");

        expect("1000000001", DataLayer.getParam(0));
        expect("http://127.0.0.1:1/game-api/dump_log.php?action=post", DataLayer.getParam(2));
        expect("2", DataLayer.getParam(3));
        expect("d".repeat(63), DataLayer.getParam(4));
        expect("1.0 é😀", DataLayer.getParam(5));
        expect("", DataLayer.getParam(7));
    }

    private static void start() {
        GameSurface.setDirectories(System.getProperty("assets"), DATA + "/files", DATA + "/settings");
        expect(true, GameSurface.init(1280, 720));
        GameSurface.render();

        // Only now, so that there is no crash handler: this virtual machine uses SIGSEGV itself.
        DataLayer.setDumpFilePath(DATA);
        expect(DATA, DataLayer.getParam(6));
    }

    private static void exchangeMessages() {
        MsgMgr.received.clear();
        byte[] openRatingPage = {12, 0, 0x3A, 0x27, 103, 0, 0, 0, 0, 0, 0, 0};
        DataLayer.invokeMsg(openRatingPage);
        String showView = new String(MsgMgr.received.get(0), StandardCharsets.ISO_8859_1);
        expect("\055\0\047\047\045\0\0\0market://details?id=com.example.bingo", showView);

        DataLayer.sendDataToCpp(new byte[0]);
        expect(List.of("Assert error"), boxTitles);
    }

    private static void endWithTheBackKey() {
        GameSurface.pause();
        GameSurface.resume();
        GameSurface.pressKey(1);
        GameSurface.render();
        expect(true, hasQuit);
    }

    private static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("expected " + expected + " but got " + actual);
        }
    }
}
