// The block game's board objects and controllers.
#include "scenes/block/game_board.h"

#include <fstream>
#include <optional>
#include <string>

#include "block/block_obj.h"
#include "block/board_arrival.h"
#include "block/format/pack_files.h"
#include "block/help_from_here.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/world_prepare.h"

namespace scenes {

namespace {

constexpr const char* kPackDir = "levels/block/";
constexpr int kBoardOrder = 0;
constexpr int kOutlineOrder = 5;
constexpr int kPieceOrder = 10;
constexpr int kHandOrder = 30;
constexpr float kInset = 0.08f;  // gap between neighbouring pieces, in cells

// The template of one kind of piece.
struct PieceForm {
    block::BlockInfor::Kind kind;
    const char* art;
    int length;
    bool horizontal;
    bool special;
};
using K = block::BlockInfor::Kind;
constexpr PieceForm kForms[] = {{K::Width2, "block_h2", 2, true, false},
                                {K::Width3, "block_h3", 3, true, false},
                                {K::Height2, "block_v2", 2, false, false},
                                {K::Height3, "block_v3", 3, false, false},
                                {K::Key, "block_key", 2, true, true}};

eng::SpriteRenderer& picture(eng::GameObject& parent, const std::string& name,
                             const std::string& art, eng::Vec2 size, eng::Vec3 at, int order,
                             eng::Color color = {}) {
    eng::GameObject& g = parent.createChild(name);
    g.localPosition(at);
    auto& sprite = g.add<eng::SpriteRenderer>(art, size, color);
    sprite.sortingOrder(order);
    return sprite;
}

// A piece's picture in world units, a little short of its cells.
eng::Vec2 pieceSize(const PieceForm& kind) {
    const float span = static_cast<float>(kind.length);
    return kind.horizontal ? eng::Vec2{span - kInset, 1 - kInset}
                           : eng::Vec2{1 - kInset, span - kInset};
}

// One piece: picture, dimmed look, outline look and the cells with their hit areas. The
// piece's origin is the centre of its first cell.
eng::GameObject& makePiece(eng::GameObject& parent, const PieceForm& kind) {
    eng::GameObject& piece = parent.createChild(kind.special ? "Block_Key" : "Block");
    auto& b = piece.add<block::BlockObj>();
    b.blockRange = kind.length;
    b.horizontal = kind.horizontal;
    b.blockSpecial = kind.special;
    const float span = static_cast<float>(kind.length);
    const eng::Vec2 size = pieceSize(kind);
    const float mid = (span - 1) / 2;
    const eng::Vec3 centre = kind.horizontal ? eng::Vec3{mid, 0, 0} : eng::Vec3{0, mid, 0};
    b.image = &picture(piece, "Image", kind.art, size, centre, kPieceOrder);
    eng::SpriteRenderer& fade = picture(piece, "Fade", kind.art, size, centre, kPieceOrder,
                                        eng::Color{0.55f, 0.55f, 0.6f, 0.45f});
    b.fadeObj = &fade.gameObject();
    fade.gameObject().setActive(false);
    eng::SpriteRenderer& outline =
        picture(piece, "Hint", "block_outline", size, centre, kOutlineOrder);
    b.hintObj = &outline.gameObject();
    outline.gameObject().setActive(false);
    eng::GameObject& boxes = piece.createChild("Boxs");
    b.boxsObj = &boxes;
    for (int i = 0; i < kind.length; ++i) {
        eng::GameObject& cell = boxes.createChild("Box_" + std::to_string(i));
        const auto at = static_cast<float>(i);
        cell.localPosition(kind.horizontal ? eng::Vec3{at, 0, 0} : eng::Vec3{0, at, 0});
        cell.tag("Block");
        cell.add<eng::BoxCollider2D>(eng::Vec2{1, 1}).body = &piece;
        b.boxs.emplace_back(cell);
    }
    return piece;
}

// The text of an asset, read afresh; nothing (and one log line) when it cannot be read.
std::optional<std::string> readAsset(eng::Engine& engine, const std::string& path) {
    std::ifstream in(engine.resources().file(path), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size < 0 || !in.seekg(0) || !in.read(text.data(), size)) {
        engine.log().error("Block packs: cannot read " + path);
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::vector<block::GameModeInfor> loadShippedPacks(eng::Engine& engine) {
    std::vector<block::GameModeInfor> packs;
    const std::string listPath = std::string(kPackDir) + "packs.json";
    if (!engine.resources().exists(listPath)) {
        engine.log().warning("Block packs: " + listPath + " is missing; the catalogue is empty");
        return packs;
    }
    // Read afresh rather than through the resource cache: the catalogue keeps what it needs, and
    // the half megabyte of pack text need not stay in memory beside it.
    const auto listText = readAsset(engine, listPath);
    std::string why;
    const auto list = listText ? block::ReadPackList(*listText, &why) : std::nullopt;
    if (!list) {
        engine.log().error("Block packs: " + listPath + ": " + why);
        return packs;
    }
    for (const block::PackListEntry& entry : *list) {
        block::GameModeInfor mode;
        mode.nameGameMode = entry.nameGameMode;
        mode.idGameMode = static_cast<int32_t>(packs.size());  // ids are positions
        mode.starRequest = entry.starRequest;
        mode.bannerGameMode = entry.bannerGameMode;
        const auto text = readAsset(engine, kPackDir + entry.file);
        auto file = text ? block::ReadPackFile(*text, &why) : std::nullopt;
        if (!file && text) engine.log().error("Block packs: " + entry.file + ": " + why);
        // A pack whose file is unreadable stays in the list with no levels.
        if (file)
            for (block::PackLevel& level : file->levels) {
                mode.datas.push_back(std::move(level.layout));
                mode.hintsData.push_back(std::move(level.hint));
            }
        packs.push_back(std::move(mode));
    }
    return packs;
}

BoardParts buildBlockBoard(eng::Scene& scene, eng::GameObject& playArea) {
    return buildBlockBoard(scene, playArea, loadShippedPacks(scene.engine()));
}

BoardParts buildBlockBoard(eng::Scene& scene, eng::GameObject& playArea,
                           std::vector<block::GameModeInfor> packs) {
    // The board's art and every kind of piece's are made while the lists show, so the first
    // level opened draws them without making any.
    auto& ahead = playArea.add<eng::WorldPrepare>();
    for (const PieceForm& form : kForms) ahead.also.push_back({form.art, pieceSize(form)});
    eng::GameObject& board = playArea.createChild("Board");
    picture(board, "BoardImage", "board", {6, 6}, {3, 3, 0}, kBoardOrder);
    // It ends 3.71 units right of the view's centre, inside the 3.74 every screen shows.
    eng::SpriteRenderer& arrow =
        picture(board, "ExitArrow", "exit_arrow", {0.62f, 0.62f}, {6.4f, 3.5f, 0}, kBoardOrder + 1);

    // Piece positions are board cells: the container's origin is the centre of cell (0,0).
    eng::GameObject& container = board.createChild("Blocks");
    container.localPosition({0.5f, 0.5f, 0});

    eng::GameObject& handObject = container.createChild("Hand");
    auto& hand = handObject.add<block::HandMove>();
    // The art's fingertip sits near (24, 12) of its 100 by 100 box: put it on the origin.
    picture(handObject, "HandImage", "hand", {1, 1}, {0.26f, -0.38f, 0}, kHandOrder);
    handObject.localPosition(block::HandMove::kParked);

    eng::GameObject& controllers = scene.create("BlockControllers");
    auto& gm = controllers.add<block::GameManager>();
    gm.gameModeInfors = std::move(packs);
    auto& pm = controllers.add<block::PlayingManager>();
    pm.blockContainer = &container;
    pm.arrowImage = &arrow.gameObject();
    pm.blockTemplates.resize(block::BlockInfor::kKindCount);
    for (const PieceForm& form : kForms)
        pm.blockTemplates[static_cast<size_t>(form.kind)] =
            [form](eng::GameObject& parent) -> eng::GameObject& { return makePiece(parent, form); };
    controllers.add<block::HelpFromHere>();
    auto& arrival = controllers.add<block::BoardArrival>();
    arrival.board = pm;
    eng::Ref<block::BoardArrival> shown(&arrival);
    pm.onLockedStart = [shown](float lock) {
        if (shown) shown->Arrive(lock);
    };
    return {board, gm, pm, hand};
}

}  // namespace scenes
