package com.palvex.KVL.Marvane2;

import fixtures.Probe;
import java.util.Arrays;
import java.util.Locale;

/** Answers of every type that crosses the bridge, and every way to fail at one. */
final class VeskAndroidFunctions {
    static boolean copyItem(String from, String to) {
        return !from.equals(to);
    }

    static String toUppercase(String text) {
        return text.toUpperCase(Locale.ROOT);
    }

    static String formatNumberForLocale(String language, float value) {
        return language + " " + value;
    }

    static String getLocalizedDateShort(double time, String language) {
        return language + " " + (long) time;
    }

    static String[] getAllFilesInDirectory(String folder) {
        if (folder.equals("few")) return new String[] {"b.plist", null, "a.plist"};
        if (!folder.equals("many")) return null;
        String[] names = new String[5000];
        Arrays.fill(names, "name");
        return names;
    }

    static void veskDialogSpawner(String texts, int number) {
        Probe.record("veskDialogSpawner", texts, number);
    }

    static String getSystemVersion() {
        return null;
    }

    static String generateUUID() {
        throw new IllegalStateException("thrown on purpose");
    }

    /** The right name with the wrong signature. */
    static boolean createDirectory(int path) {
        return true;
    }
}
