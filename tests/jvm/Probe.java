package fixtures;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/** Loads the library, and keeps the calls that the other fixtures receive until a test takes them. */
public final class Probe {
    private static final List<String> calls = new ArrayList<>();
    private static WeakReference<String> watched;

    public static void load(String library) {
        System.load(library);
    }

    /** Notes a call as "name(first, second)". */
    public static synchronized void record(String name, Object... arguments) {
        StringJoiner call = new StringJoiner(", ", name + "(", ")");
        for (Object argument : arguments) call.add(String.valueOf(argument));
        calls.add(call.toString());
    }

    static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    static int threadCount() {
        return Thread.getAllStackTraces().size();
    }

    static void watch(String text) {
        watched = new WeakReference<>(text);
    }

    static boolean isWatchedTextFreed() {
        System.gc();
        return watched.get() == null;
    }

    static String brokenText() {
        return "a\uD83Cb";
    }
}
