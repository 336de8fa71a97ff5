#include <gtest/gtest.h>

#include "engine/assets/Picture.h"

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

// A picture decoded again (a lab opened again) is a picture of its own with the name asked for: a
// script painting on one leaves the next as its file has it.
TEST(PictureTest, EachDecodeOfTheSameBytesGivesAPictureOfItsOwn) {
    const Texture2D original = Checker(4, 4);
    const std::vector<uint8_t> png = Picture::EncodePng(original);
    PictureResult first = Picture::Decode(png, "first");
    ASSERT_TRUE(first.ok()) << first.error;
    first.texture->SetPixel(1, 1, {9, 9, 9, 9});
    PictureResult second = Picture::Decode(png, "second");
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_NE(second.texture, first.texture);
    EXPECT_EQ(second.texture->name, "second");
    EXPECT_EQ(first.texture->name, "first");
    EXPECT_EQ(second.texture->rgba, original.rgba) << "the file's pixels, not the painted ones";

    // Other bytes of the same length are decoded as they are.
    Texture2D other = original;
    other.SetPixel(0, 0, {1, 2, 3, 4});
    std::vector<uint8_t> otherPng = Picture::EncodePng(other);
    PictureResult third = Picture::Decode(otherPng, "third");
    ASSERT_TRUE(third.ok()) << third.error;
    EXPECT_EQ(third.texture->rgba, other.rgba);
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

namespace {
// Pictures come from the network: only PNG and JPEG are read, and a header that declares an
// enormous picture is refused before anything is allocated.
TEST(PictureTest, OtherFormatsAndHugeDeclaredSizesAreRefused) {
    // A TGA header for a 65535 x 65535 picture with a few bytes of data: stb would spend seconds on it.
    std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 24, 0, 1, 2, 3};
    auto r = engine::Picture::Decode(tga, "tga");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.texture, nullptr);

    // A PNG whose header says 20000 x 20000.
    engine::Texture2D small(1, 1);
    auto png = engine::Picture::EncodePng(small);
    ASSERT_GT(png.size(), 24u);
    auto put32 = [&](size_t at, uint32_t v) {
        png[at] = static_cast<uint8_t>(v >> 24);
        png[at + 1] = static_cast<uint8_t>(v >> 16);
        png[at + 2] = static_cast<uint8_t>(v >> 8);
        png[at + 3] = static_cast<uint8_t>(v);
    };
    put32(16, 20000);
    put32(20, 20000);
    auto huge = engine::Picture::Decode(png, "huge");
    EXPECT_FALSE(huge.ok());
    EXPECT_EQ(huge.texture, nullptr);
    EXPECT_NE(huge.error.find("huge"), std::string::npos) << "the error names the picture: " << huge.error;
}
}  // namespace

namespace {
TEST(PictureTest, AChunkLongerThanTheFileIsRefusedBeforeDecoding) {
    engine::Texture2D small(2, 2);
    auto png = engine::Picture::EncodePng(small);
    ASSERT_GT(png.size(), 40u);
    // The IHDR chunk starts at 8; the next chunk's length field follows its 25 bytes.
    png[33] = 0x7f;
    png[34] = 0xff;
    png[35] = 0xff;
    png[36] = 0xff;
    auto r = engine::Picture::Decode(png, "long-chunk");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("runs past the end"), std::string::npos) << r.error;
}
}  // namespace
