#pragma once
// A content folder of colouring pages written for one test, and the holds on what they load.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "coloring/stores/i_coloring_gallery.h"
#include "coloring/stores/pack_content_data.h"
#include "coloring/stores/page_content_data.h"
#include "engine/content/config_asset.h"
#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/image/image_conversion.h"
#include "engine/render/texture2d.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

namespace coloring_test {

using Tamblin::Activities::VorboCrayonFactory::Data::GalleryItem;
using Tamblin::Activities::VorboCrayonFactory::Data::GallerySaveRequest;
using Tamblin::Activities::VorboCrayonFactory::Data::IColoringGallery;
using Tamblin::Activities::VorboCrayonFactory::Data::SingleValueEnumerator;

// A content folder of pages "Pages/<name>", each with a thumbnail, line art and `sprites`
// asset sprites under "Art/<name>/...". Addresses listed in `missing` are left out of the
// catalogue, so their loads fail.
class PageContentTest : public testkit::WorldTest {
protected:
    using PackContentData = Tamblin::Activities::VorboCrayonFactory::Data::PackContentData;
    using PageContentData = Tamblin::Activities::VorboCrayonFactory::Data::PageContentData;

    std::filesystem::path dir = testkit::TestTempPath("page_content_");
    std::filesystem::path root =
        dir / "content";  // a new root per mount: the catalogue is read once per root
    std::map<std::string, std::string> catalogue;

    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    void Asset(const std::string& address, const std::string& file, const std::string& text) {
        Write("Resources/" + file, text);
        catalogue[address] = "Resources/" + file.substr(0, file.find('.'));
    }
    // A page whose line art is cut short (`brokenLineArt`) loads it, but it does not decode.
    void Page(const std::string& name, int index, int sprites, bool brokenLineArt = false) {
        const std::string art = "Art/" + name + "/";
        std::string assets;
        for (int i = 0; i < sprites; ++i) {
            std::string address = art + "Sprite" + std::to_string(i);
            Asset(address, address + ".asset.json", R"({"type": "Engine.Sprite", "fields": {}})");
            assets += (i ? ", " : "") + std::string(R"({"m_AssetGUID": ")") + address + "\"}";
        }
        Asset(art + "Thumbnail", art + "Thumbnail.asset.json",
              R"({"type": "Engine.Sprite", "fields": {}})");
        std::string lineArt = PictureBytes(2);
        if (brokenLineArt) lineArt.resize(lineArt.size() / 2);
        Asset(art + "LineArt", art + "LineArt.bytes", lineArt);
        Asset(
            "Pages/" + name, "Pages/" + name + ".asset.json",
            R"({"type": "Tamblin.Activities.VorboCrayonFactory.Data.PageContentData", "fields": {)"
            R"("id": ")" +
                name + R"(", "category": "pack", "index": )" + std::to_string(index) +
                R"(, "thumbnail": {"m_AssetGUID": ")" + art +
                R"(Thumbnail"},)"
                R"("lineArt": {"m_AssetGUID": ")" +
                art + R"(LineArt"}, "assets": [)" + assets + "]}}");
    }
    // Mounts the content with the given addresses left out of the catalogue.
    void Mount(const std::vector<std::string>& missing = {}) {
        std::string assets;
        for (const auto& [address, location] : catalogue) {
            if (std::find(missing.begin(), missing.end(), address) != missing.end()) continue;
            assets += (assets.empty() ? "" : ", ") + ("\"" + address + "\": \"" + location + "\"");
        }
        Write("addressables.json", "{\"assets\": {" + assets + "}}");
        engine::Content::Mount(root);
    }
    // A square PNG picture of `side` pixels.
    static std::string PictureBytes(int side) {
        engine::Texture2D* picture = engine::Texture2D::Create(side, side);
        auto png = engine::ImageConversion::EncodeToPNG(*picture);
        engine::Object::DestroyImmediate(picture);
        return std::string(png.begin(), png.end());
    }
    // The same, as a saved thumbnail file.
    static void WritePicture(const std::filesystem::path& file, int side) {
        std::ofstream(file, std::ios::binary) << PictureBytes(side);
    }
    PackContentData* Pack(const std::string& id, const std::vector<std::string>& pages) {
        auto* pack = engine::ConfigAsset::CreateInstance<PackContentData>();
        pack->SetID(id);
        for (const auto& page : pages) pack->assets.emplace_back("Pages/" + page);
        return pack;
    }

    // The holds on a page's descriptor (through the pack's reference) and on its pieces.
    static int Holds(PackContentData& pack, const std::string& page) {
        int holds = 0;
        for (auto& reference : pack.Assets())
            if (reference.AssetGUID() == "Pages/" + page)
                holds += reference.OperationHandle().ReferenceCount();
        auto* data = engine::Resources::Load<PageContentData>("Pages/" + page);
        if (!data) return holds;
        holds += data->Thumbnail().OperationHandle().ReferenceCount();
        holds += data->LineArt().OperationHandle().ReferenceCount();
        for (auto& asset : data->Assets()) holds += asset.OperationHandle().ReferenceCount();
        return holds;
    }
};

// A picture store answering from a table; pages not in it have no picture.
class TableGallery : public IColoringGallery {
public:
    std::map<std::string, GalleryItem> latest;
    std::vector<std::string> asked;

    SingleValueEnumerator<bool> Save(const GallerySaveRequest&) override {
        return SingleValueEnumerator<bool>(false);
    }
    SingleValueEnumerator<std::vector<GalleryItem>> Get(int) override {
        return SingleValueEnumerator<std::vector<GalleryItem>>({});
    }
    SingleValueEnumerator<GalleryItem> Latest(const std::string& id,
                                              const std::string& category) override {
        asked.push_back(id + "/" + category);
        auto it = latest.find(id);
        return SingleValueEnumerator<GalleryItem>(it == latest.end() ? GalleryItem() : it->second);
    }
};

}  // namespace coloring_test
