// The rendering library's cache of formats and graphics, as far as the driver's cache pages see it.
#pragma once

#include "renderer/renderer.h"

#include <cstdint>
#include <string>
#include <vector>

// As it travels in the escape.
struct CachedObject {
    enum : uint16_t { kGraphic = 0, kFormat = 1 };

    uint32_t Id;
    uint16_t Kind;
    uint16_t Locked;
    int32_t Number;
    uint32_t Location;
    uint32_t Size;
    uint16_t Age;
    uint16_t Uses;
    char Name[32];
};
static_assert(sizeof(CachedObject) == 56);

// Each printer's settings and objects outlast the process. A cache starts empty.
class ObjectCache {
public:
    // Takes over the renderer's cache escapes.
    explicit ObjectCache(Renderer& renderer);

    [[nodiscard]] static std::vector<CachedObject> Objects(const std::wstring& printer);
    static void SetObjects(const std::wstring& printer, const std::vector<CachedObject>& objects);
};
