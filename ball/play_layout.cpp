// The play screen's arrangement by screen shape.
#include "ball/play_layout.h"

#include "ball/board.h"
#include "ball/tile.h"
#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "engine/ui/layout_rebuilder.h"

namespace ball {

void PlayLayout::onUpdate() {
    arrange(false);
    if (!boardLaidOut_) layOutBoard();
}

void PlayLayout::layOutBoard() {
    // In the first frame's update: after the level was loaded (in its controller's start) and
    // the safe area applied (by its own update, before this one), before the board fits itself
    // to the area (in its update, after this one: it is a child).
    boardLaidOut_ = true;
    if (eng::RectTransform* b = boardArea.get()) eng::LayoutRebuilder::forceRebuild(*b);
    // Tiles made this frame start only in the next; their pictures are shown now.
    if (Board* board = Board::instance.get())
        for (auto& [cell, ref] : board->tiles)
            if (Tile* tile = ref.get()) tile->Dress();
}

void PlayLayout::arrange(bool always) {
    const eng::ScreenInfo screen = engine().screen();
    const bool wide = screen.width > screen.height;
    const float column = sidewaysHeaderWidth > 0 && common::IsSideways(screen.width, screen.height)
                             ? sidewaysHeaderWidth
                             : headerSize.x;
    if (!always && wide == landscape_ && (!wide || column == placedWidth_)) return;
    landscape_ = wide;
    placedWidth_ = column;
    eng::RectTransform* h = header.get();
    eng::RectTransform* c = controls.get();
    eng::RectTransform* b = boardArea.get();
    if (!h || !c || !b) return;
    if (wide) {
        h->anchors({0, 1}, {0, 1}).pivot({0, 1});
        h->place({0, 0}, {column, headerSize.y});
        c->anchors({0, 0}, {0, 0}).pivot({0.5f, 0});
        c->place({column / 2, 0}, controlsSize);
        b->stretch(column, 0, 0, 0);
    } else {
        h->anchors({0.5f, 1}, {0.5f, 1}).pivot({0.5f, 1});
        h->place({0, 0}, headerSize);
        c->anchors({0.5f, 0}, {0.5f, 0}).pivot({0.5f, 0});
        c->place({0, 0}, controlsSize);
        b->stretch(0, controlsSize.y, 0, headerSize.y);
    }
}

}  // namespace ball
