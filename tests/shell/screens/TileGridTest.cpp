// The tile lists: rows of cells from the top, and a holder that grows with its rows so that the scroll
// view over a long experiment list reaches its last tiles.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "shell/TileGrid.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

TEST(TileGrid, ArrangesRowsFromTheTopAndGrowsItsHolderToThem) {
    engine::testkit::TestWorld world;
    GameObject* holder = GameObject::CreateUI("Content");
    auto* box = static_cast<RectTransform*>(holder->transform());
    box->anchorMin = {0, 1};
    box->anchorMax = {1, 1};
    box->pivot = {0.5f, 1};
    box->sizeDelta = {0, 700};
    auto* grid = holder->AddComponent<shell::TileGrid>();
    grid->cellSize = {340, 340};
    grid->spacing = {30, 30};
    grid->columns = 4;
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 10; ++i) {
        GameObject* tile = GameObject::CreateUI("Tile" + std::to_string(i));
        tile->transform()->SetParent(holder->transform(), false);
        tiles.push_back(static_cast<RectTransform*>(tile->transform()));
    }
    tiles[4]->gameObject()->SetActive(false);  // a hidden tile takes no cell
    grid->Arrange();

    EXPECT_FLOAT_EQ(tiles[0]->anchoredPosition.y, -170);
    EXPECT_FLOAT_EQ(tiles[5]->anchoredPosition.y, -540);  // the second row's first
    EXPECT_FLOAT_EQ(tiles[5]->anchoredPosition.x, tiles[0]->anchoredPosition.x);
    // Nine shown tiles: three rows, and the holder reaches the bottom of the last.
    EXPECT_FLOAT_EQ(box->sizeDelta.y, 3 * 340 + 2 * 30);
    EXPECT_LE(-tiles[9]->anchoredPosition.y + 170, box->sizeDelta.y);
}

}  // namespace
