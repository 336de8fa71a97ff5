/*
 * Turns the JSON text of a tab tree into LabData, one nested loop for each level, and loads such a
 * text from a resource. Parse fills a local LabData and hands it over only after the last node has
 * passed, so a refused text yields an error and no partial tree. The checks in Reader return false
 * on the first problem, and Parse then copies the message into its result and stops. Load adds the
 * resource lookup and the logging around Parse.
 */
#include "experiments/kit/tabtree/TabTree.h"

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"

namespace kit {

namespace {

using Json = nlohmann::json;

struct Reader {
    std::string source;
    std::string error;

    // Returns false so that a check can report and leave in one statement. With source "tab tree"
    // and where "mainTabs[1]" the message starts "tab tree: mainTabs[1]: "; an empty where drops
    // the middle part.
    bool Fail(const std::string& where, const std::string& what) {
        error = source + ": " + (where.empty() ? "" : where + ": ") + what;
        return false;
    }

    // Tests for an object first: find on another JSON type just finds nothing, and the message
    // would then complain of a missing name. An empty text passes as a name.
    bool Name(const Json& node, const std::string& where, std::string& out) {
        if (!node.is_object()) return Fail(where, "a node must be an object");
        auto it = node.find("name");
        if (it == node.end()) return Fail(where, "a node needs a \"name\"");
        if (!it->is_string()) return Fail(where, "\"name\" must be a text");
        out = it->get<std::string>();
        return true;
    }

    // The children list of a node: absent or empty means none.
    bool Children(const Json& node, const std::string& where, const Json*& out) {
        out = nullptr;
        auto it = node.find("subTabs");
        if (it == node.end() || it->is_null()) return true;
        if (!it->is_array()) return Fail(where, "\"subTabs\" must be a list");
        // Points into the parsed document, so it is valid only while Parse keeps root alive and
        // unchanged.
        out = &*it;
        return true;
    }
};

}  // namespace

TabTreeResult TabTree::Parse(const std::string& text, const std::string& source) {
    Reader r{source, {}};
    TabTreeResult result;
    // The false turns exceptions off: a syntax error comes back as a discarded value, tested next.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.error = source + ": not valid JSON";
        return result;
    }
    if (!root.is_object()) {
        result.error = source + ": the tree must be a JSON object";
        return result;
    }
    LabData data;
    // An absent key leaves levels at 0. The value 3 is accepted; 3.0, "3" and null are refused.
    if (auto it = root.find("levels"); it != root.end()) {
        if (!it->is_number_integer()) {
            r.Fail("levels", "must be a whole number");
            result.error = r.error;
            return result;
        }
        data.levels = it->get<int>();
    }
    auto mains = root.find("mainTabs");
    // An absent or null list is no error: the result then holds a tree without tabs.
    if (mains != root.end() && !mains->is_null()) {
        if (!mains->is_array()) {
            r.Fail("mainTabs", "must be a list");
            result.error = r.error;
            return result;
        }
        for (size_t i = 0; i < mains->size(); ++i) {
            const Json& mj = (*mains)[i];
            std::string mw = "mainTabs[" + std::to_string(i) + "]";
            MainTab m;
            const Json* subs = nullptr;
            // Name runs before Children, so a node with both faults is reported for its name.
            if (!r.Name(mj, mw, m.name) || !r.Children(mj, mw, subs)) {
                result.error = r.error;
                return result;
            }
            for (size_t k = 0; subs && k < subs->size(); ++k) {
                const Json& sj = (*subs)[k];
                std::string sw = mw + ".subTabs[" + std::to_string(k) + "]";
                SubTab s;
                const Json* leaves = nullptr;
                if (!r.Name(sj, sw, s.name) || !r.Children(sj, sw, leaves)) {
                    result.error = r.error;
                    return result;
                }
                for (size_t n = 0; leaves && n < leaves->size(); ++n) {
                    SubTab2 leaf;
                    if (!r.Name((*leaves)[n], sw + ".subTabs[" + std::to_string(n) + "]", leaf.name)) {
                        result.error = r.error;
                        return result;
                    }
                    s.subTabs.push_back(std::move(leaf));
                }
                m.subTabs.push_back(std::move(s));
            }
            data.mainTabs.push_back(std::move(m));
        }
    }
    result.tree = std::move(data);
    return result;
}

TabTreeResult TabTree::Load(const std::string& directory, const std::string& path) {
    engine::Log::Info("Loading file " + path);
    auto text = engine::Resources::LoadText(directory + path);
    if (!text) {
        TabTreeResult r;
        r.error = "tab tree '" + directory + path + "': no such resource";
        engine::Log::Error(r.error);
        return r;
    }
    engine::Log::Info(text->text);
    TabTreeResult r = Parse(text->text, "tab tree '" + directory + path + "'");
    if (!r) engine::Log::Error(r.error);
    return r;
}

}  // namespace kit
