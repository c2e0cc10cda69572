import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Collections;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.TreeMap;

/** One native method, and how its calls have ended. */
final class Native {
    private static final Map<Class<?>, Map<String, Native>> ALL = findAll();

    private final Method method;
    private final Map<String, Integer> refusals = new HashMap<>();
    private long calls, returns;

    private Native(Method method) {
        this.method = method;
    }

    static Native of(Kind kind, String name) {
        return ALL.get(kind.type).get(name);
    }

    Object invoke(Object receiver, Object[] arguments) throws InvocationTargetException {
        calls++;
        try {
            Object result = method.invoke(receiver, arguments);
            returns++;
            return result;
        } catch (InvocationTargetException e) {
            refusals.merge(e.getCause().toString(), 1, Integer::sum);
            throw e;
        } catch (IllegalAccessException e) {
            throw new AssertionError(e);
        }
    }

    /** Prints a line for each native, and returns how many of them never returned normally. */
    static int report() {
        int unreached = 0;
        System.out.printf("%-6s %9s %9s  %s%n", "native", "calls", "returned", "commonest refusal");
        for (Map<String, Native> natives : ALL.values()) {
            for (Native each : natives.values()) {
                System.out.printf("%-6s %9d %9d  %s%n", each, each.calls, each.returns, each.commonestRefusal());
                if (each.returns == 0) unreached++;
            }
        }
        return unreached;
    }

    private String commonestRefusal() {
        if (refusals.isEmpty()) return "";
        return Collections.max(refusals.entrySet(), Map.Entry.comparingByValue()).getKey().replace("java.lang.", "");
    }

    private static Map<Class<?>, Map<String, Native>> findAll() {
        Map<Class<?>, Map<String, Native>> all = new LinkedHashMap<>();
        for (Kind kind : Kind.values()) {
            Map<String, Native> natives = new TreeMap<>();
            for (Method method : kind.type.getDeclaredMethods()) {
                if (Modifier.isNative(method.getModifiers())) natives.put(method.getName(), new Native(method));
            }
            all.put(kind.type, natives);
        }
        return all;
    }

    @Override
    public String toString() {
        return method.getDeclaringClass().getName() + "." + method.getName();
    }
}
