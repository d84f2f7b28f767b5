// One level tile of the level pages: its number, its state (locked, current or completed with
// lit stars) and a miniature of the level's starting layout made of pooled block pictures.
//
// The miniature's cells and blockContainer cover the same square; a block picture is placed by
// moving its anchors to the anchor corner of its cell, so a picture template spans the cells of
// its block as fractions of that square (anchorMin (0, 0), anchorMax (cells / 6, rows / 6)).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "block/grid_container.h"
#include "block/level_block.h"
#include "common/ui/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace menus {

// A block picture of a miniature.
class BlockLevelShow : public eng::Component {
public:
    eng::Image* GetImage();
    eng::RectTransform* GetRect();

private:
    eng::Ref<eng::Image> image_;
    eng::Ref<eng::RectTransform> rect_;
};

class LevelListItem : public eng::Behaviour {
public:
    static constexpr float kDrawDelay = 0.02f;  // seconds from binding to drawing the miniature

    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::GameObject> starObj;
    eng::Ref<eng::GameObject> completeObj;
    eng::Ref<eng::GameObject> lockedObj;
    eng::Ref<eng::GameObject> fadeObj;
    eng::Ref<eng::GameObject> highLightObj;
    eng::Ref<eng::GameObject> blockContainer;
    std::vector<eng::Ref<eng::GameObject>> starsLight;
    std::array<block::GridContainer, 6> gridContainers;  // element y is row y
    bool locked = false, current = false, completed = false;
    // The level shown; a record of the catalogue, which outlives every tile of the scene.
    block::LevelBlock* dataObject = nullptr;
    std::vector<common::ObjectTemplate> blockTemplates;  // index = BlockInfor::Kind (scene data)
    std::vector<eng::Ref<BlockLevelShow>> blockObjsInLevel;
    std::vector<eng::Ref<BlockLevelShow>> blockObjsWidth2, blockObjsWidth3, blockObjsHeight2,
        blockObjsHeight3;
    eng::Ref<BlockLevelShow> blockSpecial;

    void Setup(block::LevelBlock& level);
    void OnEventClicked();

private:
    void SetState(const block::LevelBlock& level);
    void DrawMiniature();
    BlockLevelShow* Picture(block::BlockInfor::Kind kind);
    std::vector<eng::Ref<BlockLevelShow>>* PoolOf(block::BlockInfor::Kind kind);
    BlockLevelShow* Make(block::BlockInfor::Kind kind);

    // A binding replaced within the drawing delay must not draw over its successor.
    unsigned binding_ = 0;
};

}  // namespace menus
