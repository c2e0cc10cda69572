import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.Test;

/** Blocks move whenever a pool compacts or grows, and keep what they hold. */
class PoolTest extends Fixture {
    private final Random random = new Random(3);
    private final List<k> sprites = new ArrayList<>();
    private final List<int[]> contents = new ArrayList<>();

    private void makeOne() {
        int width = 1 + random.nextInt(40), height = 1 + random.nextInt(40);
        int[] pixels = random.ints(width * height).toArray();
        k sprite = new k();
        sprite.s(context, pool, pixels, 0, width, width, height);
        sprites.add(sprite);
        contents.add(pixels);
    }

    private void destroyOne() {
        if (sprites.isEmpty()) return;
        int i = random.nextInt(sprites.size());
        sprites.remove(i).ya();
        contents.remove(i);
    }

    private void assertEveryBlockKept() {
        int bytes = 0;
        for (int i = 0; i < sprites.size(); i++) {
            k sprite = sprites.get(i);
            context.AA(sprite);
            assertArrayEquals(contents.get(i), context.IA(0, 0, sprite.UA(), sprite.qa()));
            bytes += Integer.BYTES * contents.get(i).length;
        }
        assertEquals(bytes, context.FA());
    }

    @Test
    void aLongRandomRunKeepsEveryBlock() {
        afterwards(() -> sprites.forEach(k::ya));
        int[] shortages = {0};
        context.onLowMemory = () -> {
            shortages[0]++;
            destroyOne();
            System.gc();
        };
        for (int step = 1; step <= 3000; step++) {
            makeOne();
            if (sprites.size() > 60 || random.nextInt(3) == 0) destroyOne();
            if (step % 10 == 0) assertEveryBlockKept();
        }
        assertTrue(shortages[0] > 20, shortages[0] + " shortages");
    }
}
