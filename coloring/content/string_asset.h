#pragma once
// A configuration asset holding one string: names the colouring content shares between
// components (sound names of the pointer sound component, among others).
#include <string>

#include "core/util/config_base.h"
#include "engine/core/object.h"

namespace Tamblin::Coloring {

class StringAsset : public Core::Config::ConfigBase {
    ENGINE_OBJECT(StringAsset, Core::Config::ConfigBase)
public:
    const std::string& StringData() const { return _stringData; }
    void SetStringData(std::string value) { _stringData = std::move(value); }

private:
    std::string _stringData;
};

}  // namespace Tamblin::Coloring
