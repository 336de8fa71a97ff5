#include <gtest/gtest.h>

#include "engine/net/Picture.h"

namespace engine {
namespace {

Texture2D Checker(int width, int height) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(x, y,
                             {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60),
                              static_cast<uint8_t>((x + y) % 2 ? 255 : 0), static_cast<uint8_t>(100 + x)});
    return texture;
}

TEST(PictureTest, PngMadeByEncodePngDecodesToTheSamePixels) {
    const Texture2D original = Checker(5, 3);
    const std::vector<uint8_t> png = Picture::EncodePng(original);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    PictureResult decoded = Picture::Decode(png, "checker");
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->name, "checker");
    EXPECT_EQ(decoded.texture->width, 5);
    EXPECT_EQ(decoded.texture->height, 3);
    EXPECT_EQ(decoded.texture->rgba, original.rgba);
    EXPECT_EQ(decoded.texture->GetPixel(4, 2), original.GetPixel(4, 2));
}

TEST(PictureTest, BytesThatAreNoPictureAreAnError) {
    std::vector<uint8_t> truncated = Picture::EncodePng(Checker(8, 8));
    truncated.resize(truncated.size() / 2);
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
        truncated,
    };
    for (size_t i = 0; i < inputs.size(); ++i) {
        PictureResult result = Picture::Decode(inputs[i], "input");
        EXPECT_FALSE(result.ok()) << "input " << i;
        EXPECT_EQ(result.texture, nullptr);
        EXPECT_NE(result.error.find("input"), std::string::npos) << result.error;
    }
}

TEST(PictureTest, EncodePngRefusesEmptyOrInconsistentTextures) {
    EXPECT_TRUE(Picture::EncodePng(Texture2D()).empty());
    Texture2D broken(4, 4);
    broken.rgba.resize(10);
    EXPECT_TRUE(Picture::EncodePng(broken).empty());
}

TEST(PictureTest, GetPixelClampsToTheEdge) {
    const Texture2D texture = Checker(3, 2);
    EXPECT_EQ(texture.GetPixel(-5, -5), texture.GetPixel(0, 0));
    EXPECT_EQ(texture.GetPixel(10, 10), texture.GetPixel(2, 1));
    EXPECT_EQ(Texture2D().GetPixel(0, 0), (Texture2D::Pixel{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
