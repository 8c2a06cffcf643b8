package zq.orvanta.TheMokt.Parse;

import java.util.LinkedHashMap;
import java.util.Map;

/** One pushed message as the push service hands it over: keys with text, number or flag. */
public final class PushRecord {
    private final Map<String, Object> values = new LinkedHashMap<>();

    public void put(String key, Object value) {
        values.put(key, value);
    }

    public boolean has(String key) {
        return values.containsKey(key);
    }

    public Object get(String key) {
        return values.get(key);
    }

    public boolean getBoolean(String key) {
        return Boolean.TRUE.equals(values.get(key));
    }

    @Override
    public String toString() {
        return values.toString();
    }
}
