import java.awt.Canvas;
import java.awt.Component;
import java.awt.Frame;

/** Canvases, targets and clips. */
final class TargetMoves extends Moves {
    private static final Component SHOWN = new Canvas(), NEVER_SHOWN = new Canvas();

    TargetMoves(Round round) {
        super(round);
        maker(1, Kind.CANVAS, () -> create(Kind.CANVAS, "ia", context(), component(), width(), height()));
        upheaval(1, () -> call(any(Kind.CANVAS), "ZA", component(), width(), height()));
        move(1, () -> seldom(4, () -> call(any(Kind.CANVAS), "SA")));
        move(1, () -> seldom(4, () -> call(any(Kind.CANVAS), "xa", x(), y(), width(), height())));

        move(30, this::mendTarget);
        upheaval(4, () -> setTarget(context(), "P", dice.oneIn(10) ? null : any(Kind.CANVAS)));
        upheaval(3, () -> setTarget(context(), "wa", any(Kind.SPRITE_24)));
        upheaval(3, () -> setTarget(context(), "AA", any(Kind.SPRITE_32)));

        upheaval(12, () -> setClip("pa", dice.upTo(9), dice.upTo(9), width(), height()));
        move(1, () -> setClip("pa", x(), y(), x(), y()));
        move(2, () -> setClip("Z", x() / 4, y() / 4, width(), height()));
        move(2, () -> setClip("va"));
        move(1, () -> call(context(), "u", new int[4]));
        move(3, this::copyPixels);
    }

    static void openWindow() {
        Frame frame = new Frame();
        frame.add(SHOWN);
        frame.setSize(WIDTH, HEIGHT);
        frame.setVisible(true);
    }

    private Component component() {
        return dice.oneIn(10) ? NEVER_SHOWN : SHOWN;
    }

    private int width() {
        return dice.between(WIDTH / 2, WIDTH);
    }

    private int height() {
        return dice.between(HEIGHT / 2, HEIGHT);
    }

    private void setTarget(Peer context, String name, Peer target) {
        call(context, name, target);
        round.guard.targetSet(context);
    }

    /** Targets are lost all the time, and without one nothing gets far. */
    private void mendTarget() {
        Peer context = context();
        if (!ClipGuard.hasTarget(context)) setTarget(context, "P", any(Kind.CANVAS));
    }

    private void setClip(String name, Object... edges) {
        Peer context = context();
        call(context, name, edges);
        round.guard.clipSet(context);
    }

    private void copyPixels() {
        Peer context = context();
        Patch patch = new Patch(dice, context);
        if (dice.flip()) {
            call(context, "IA", patch.x, patch.y, patch.width, patch.height);
        } else {
            call(context, "BA", patch.x, patch.y, patch.width, patch.height, patch.pixels(), patch.offset, patch.scan);
        }
    }
}
