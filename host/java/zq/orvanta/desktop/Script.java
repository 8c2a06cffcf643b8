package zq.orvanta.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/** The steps of a --script file, one a line, checked before the run starts. */
final class Script {
    /** One step: its line in the file, its name, its numbers and its text (or null). */
    static final class Step {
        final int line;
        final String name;
        final String[] args;
        final String text;

        Step(int line, String name, String[] args, String text) {
            this.line = line;
            this.name = name;
            this.args = args;
            this.text = text;
        }

        double number(int i) {
            return Double.parseDouble(args[i]);
        }
    }

    // Each step with the count of its number arguments; "until" and the file steps take a
    // text after them.
    private static final Map<String, Integer> NUMBERS = Map.ofEntries(Map.entry("wait", 1),
            Map.entry("until", 1), Map.entry("tap", 2), Map.entry("drag", 5), Map.entry("tilt", 3),
            Map.entry("blow", 0), Map.entry("push", 0), Map.entry("background", 0),
            Map.entry("foreground", 0), Map.entry("lose-context", 0), Map.entry("shot", 0));

    final List<Step> steps = new ArrayList<>();

    static Script read(Path file) throws Options.Bad {
        List<String> lines;
        try {
            lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new Options.Bad("cannot read the script " + file);
        }
        Script script = new Script();
        Path folder = file.toAbsolutePath().getParent();
        for (int i = 0; i < lines.size(); ++i) {
            String line = lines.get(i).strip();
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            String where = file + ":" + (i + 1) + ": ";
            String[] words = line.split("\\s+");
            String name = words[0];
            Integer numbers = NUMBERS.get(name);
            if (numbers == null) {
                throw new Options.Bad(where + "unknown step " + name);
            }
            boolean wantsText = name.equals("until") || name.equals("push") || name.equals("shot");
            if (words.length - 1 < numbers + (wantsText ? 1 : 0)
                    || (!wantsText && words.length - 1 != numbers)) {
                throw new Options.Bad(where + "wrong arguments for " + name);
            }
            String[] args = new String[numbers];
            for (int k = 0; k < numbers; ++k) {
                args[k] = words[k + 1];
                try {
                    Double.parseDouble(args[k]);
                } catch (NumberFormatException e) {
                    throw new Options.Bad(where + name + " wants a number, not " + args[k]);
                }
            }
            String text = null;
            if (wantsText) {
                // The rest of the line, spaces and all.
                String rest = line.substring(name.length()).strip();
                for (int k = 0; k < numbers; ++k) {
                    rest = rest.substring(words[k + 1].length()).strip();
                }
                text = rest;
                if (!name.equals("until")) {
                    Path path = Path.of(text);
                    text = (path.isAbsolute() ? path : folder.resolve(path)).toString();
                }
                if (name.equals("push") && !Files.isRegularFile(Path.of(text))) {
                    throw new Options.Bad(where + "no push file " + text);
                }
            }
            script.steps.add(new Step(i + 1, name, args, text));
        }
        return script;
    }
}
