/*
 * Turns collected collider geometry into a tiled navigation mesh with Recast, keeps the tiles in a
 * Detour tile cache so obstacles can cut holes at run time, and walks the agents over the result
 * in the navigation phase of the frame. Build makes a complete new mesh on the side, then Replace
 * swaps it in and moves agents and holes across. A step runs in a fixed order: obstacles first,
 * since carving can invalidate the polygons agents stand on, then Prepare, Avoid, Separate and
 * Move. An agent's place and route live in its corridor, while its public state lives in the
 * agent's own fields, so both must change together.
 */
#include "engine/nav/navigation_world.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Bounds both the path search in PlanPolys and the corridor made in Add. A route needing more
// polygons comes back cut short and is reported as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// Sizes the budget of tiles for the whole grid, not a limit on one tile: 3 by 2 tiles give room
// for 24 layers, however they are spread.
constexpr int kLayersPerTile = 4;
constexpr int kMaxObstacles = 256;
constexpr int kMaxNodes = 4096;
constexpr float kArrived = 0.01f;  // within this of the end (past the stopping distance) is there
// At or below this flat speed an agent keeps its facing, so tiny leftover velocities do not spin
// it.
constexpr float kMinTurnSpeed = 0.1f;
constexpr int kAvoidanceCircles = 16;
constexpr int kAvoidanceSegments = 32;

// Detour takes points as bare float arrays in the same x, y, z order; out must have room for
// three.
void Put(float* out, const Vector3& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

// Steering and separation work on the ground plane; height comes from the mesh through the
// corridor.
Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

// Layers are kept as they are: they are small, and carving decompresses them often.
struct NoCompression : dtTileCacheCompressor {
    // Stored size equals input size, so this bound is exact and the buffers made from it fit.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressed, int* compressedSize) override {
        // The size is checked before the copy because memcpy has no bound of its own; decompress
        // does the same the other way round.
        if (bufferSize > maxCompressed) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Recast's area ids are our areas plus one (0 is its unwalkable area, which carving writes);
// a polygon's flags are its area's mask bit, what query filters include.
struct AreaFlags : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        // Area 3 is stored as 4 and gets flag 1 << 3 = 8, the bit a mask with area 3 carries.
        // Stored area 0 gets no flags, so no filter lets it through.
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = polyAreas[i] ? static_cast<unsigned short>(1u << (polyAreas[i] - 1)) : 0;
    }
};

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter f;
    // Detour's flags are 16 bits wide, hence 16 areas. A mask of ~0 becomes 0xFFFF and accepts
    // them all; a mask of 0 accepts nothing.
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
    f.setExcludeFlags(0);
    return f;
}

dtObstacleAvoidanceParams AvoidanceParams() {
    dtObstacleAvoidanceParams p{};
    // The sampler starts at this share of the desired velocity and searches a radius of the rest
    // of the top speed. At a desired speed of 4 that is a centre at 2 and a radius of 2.
    p.velBias = 0.5f;
    // The weights are penalties compared with one another, so changing one shifts the balance
    // among keeping course, keeping velocity, passing side and time to impact.
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    return p;
}

}  // namespace

// The state behind NavigationWorld: at most one mesh, and lists of agents and obstacles that
// outlive it. Carve, UpdateCache and Prepare use the mesh without testing it, so their callers
// must have done so.
struct NavigationWorld::Impl {
    struct Mesh {
        // Tells whose mesh this is; RemoveData from another surface leaves it alone.
        Ref<NavMeshSurface> owner;
        float agentRadius = 0.5f;
        float agentHeight = 2.0f;
        float agentClimb = 0.4f;
        // The tile cache keeps pointers to the compressor, the mesh process and the allocator, so
        // they live beside it and the Mesh must not be copied or relocated.
        NoCompression compressor;
        AreaFlags process;
        dtTileCacheAlloc alloc;
        dtNavMesh* nav = nullptr;
        dtTileCache* cache = nullptr;
        dtNavMeshQuery* query = nullptr;

        Mesh() = default;
        Mesh(const Mesh&) = delete;
        Mesh& operator=(const Mesh&) = delete;
        // This body runs before the members are destroyed, so the cache can still use its
        // allocator while it is freed. The query goes before the mesh it reads. Null pointers are
        // accepted, which lets BuildMesh drop a half-built Mesh at any step.
        ~Mesh() {
            dtFreeTileCache(cache);
            dtFreeNavMeshQuery(query);
            dtFreeNavMesh(nav);
        }
    };

    // The corridor's first polygon is the one the agent stands on, even without a path, when the
    // corridor is just that polygon. A first polygon of 0 means the agent has no place on the
    // mesh.
    struct AgentEntry {
        Ref<NavMeshAgent> agent;
        dtPathCorridor corridor;
        dtLocalBoundary boundary;
        // This step's working values.
        bool active = false;
        Vector3 desired;  // desired velocity before avoidance
        Vector3 planned;  // after avoidance
        // A displacement for this step, not a velocity: Separate sums it over the overlapping
        // neighbours and Move adds it without multiplying by time.
        Vector3 push;
        float remaining = 0;
        bool steeringToEnd = false;
        float distanceToEnd = 0;  // flat distance to the path's end when it is the next corner
    };

    struct ObstacleEntry {
        Ref<NavMeshObstacle> obstacle;
        // Meaningful only while carved is true, and only for the current mesh's cache.
        dtObstacleRef ref = 0;
        bool carved = false;
        NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
        // The pose the hole was cut for. Movement is measured from here, not from the last step,
        // so slow drift adds up until it passes the threshold.
        Vector3 carvedCenter, carvedExtents;
        float carvedYaw = 0;
        // False until the first update, when there is no lastCenter to compare with yet.
        bool seen = false;
        Vector3 lastCenter;
        float stillTime = 0;
    };

    std::unique_ptr<Mesh> mesh;
    // Held by pointer so an entry keeps its address when the vector grows, and because a corridor
    // owns a buffer and is not to be copied.
    std::vector<std::unique_ptr<AgentEntry>> agents;
    std::vector<std::unique_ptr<ObstacleEntry>> obstacles;
    dtObstacleAvoidanceQuery avoidance;
    dtObstacleAvoidanceParams avoidanceParams = AvoidanceParams();

    // The query's buffers are allocated once here and emptied by reset for each agent that avoids.
    Impl() { avoidance.init(kAvoidanceCircles, kAvoidanceSegments); }

    // ----- building -----

    static bool BuildTileLayers(Mesh& m, const detail::NavGeometry& g, const rcConfig& base, int tx,
                                int ty, unsigned char areaId) {
        // Builds one tile and adds its layers to the cache. Once a stage fails, ok stays false and
        // later stages are skipped, while the frees still run and accept null. A tile without
        // walkable floor yields zero layers and still succeeds.
        rcContext ctx(false);
        rcConfig cfg = base;
        float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
        float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // The tile is widened by the border so erosion and edges take in geometry just outside it.
        // With 0.25 voxels, 64 voxels a side and a border of 5, tile 1 runs from 14.75 to 33.25
        // past the origin instead of 16 to 32.
        cfg.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tileWorld - border;
        cfg.bmin[2] = base.bmin[2] + static_cast<float>(ty) * tileWorld - border;
        cfg.bmax[0] = base.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
        cfg.bmax[2] = base.bmin[2] + static_cast<float>(ty + 1) * tileWorld + border;

        const float* verts = g.vertices.data();
        int nverts = static_cast<int>(g.vertices.size() / 3);
        const int* tris = g.triangles.data();
        int ntris = static_cast<int>(g.triangles.size() / 3);

        rcHeightfield* hf = rcAllocHeightfield();
        bool ok = hf && rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                            cfg.cs, cfg.ch);
        // Starts as unwalkable; the marking below raises only triangles that are flat enough.
        // Steep ones are still rasterized, so walls block the space they fill.
        std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
        if (ok) {
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris,
                                    areas.data());
            ok = rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *hf,
                                      cfg.walkableClimb);
        }
        rcCompactHeightfield* chf = nullptr;
        if (ok) {
            // The order matters: the first filter can make low steps walkable again, and the next
            // two must then be able to reject those on ledges or without headroom.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
            chf = rcAllocCompactHeightfield();
            ok = chf &&
                 rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
        }
        rcFreeHeightField(hf);
        if (ok) {
            // Nothing outside the build's box (a surface's volume cuts the floors it holds);
            // erosion then keeps agents a radius inside the cut.
            for (int z = 0; z < chf->height; ++z)
                for (int x = 0; x < chf->width; ++x) {
                    // Cells are judged by their centres. With the box starting at x 0 and 0.25
                    // voxels, the cell centred at -0.125 is cleared and the one at 0.125 stays.
                    float wx = chf->bmin[0] + (static_cast<float>(x) + 0.5f) * chf->cs;
                    float wz = chf->bmin[2] + (static_cast<float>(z) + 0.5f) * chf->cs;
                    if (wx >= g.bounds.min().x && wx <= g.bounds.max().x &&
                        wz >= g.bounds.min().z && wz <= g.bounds.max().z)
                        continue;
                    // A cell is a column that can hold several floors; its spans lie in a row
                    // starting at index, and the whole column is cleared.
                    const rcCompactCell& cell = chf->cells[x + z * chf->width];
                    unsigned first = cell.index;
                    unsigned end = first + static_cast<unsigned>(cell.count);
                    for (unsigned i = first; i < end; ++i) chf->areas[i] = RC_NULL_AREA;
                }
            ok = rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
        }
        rcHeightfieldLayerSet* layers = nullptr;
        if (ok) {
            // Floor spans still carry Recast's own walkable id, 63. It has to become the surface's
            // id before the layers copy it, or the shift in AreaFlags would go past the width of
            // its operand. Eroded spans are 0 and stay so.
            for (int i = 0; i < chf->spanCount; ++i)
                if (chf->areas[i] == RC_WALKABLE_AREA) chf->areas[i] = areaId;
            layers = rcAllocHeightfieldLayerSet();
            // A cache layer holds one height per cell, so floors above each other, such as a
            // bridge over a road, are split into separate layers.
            ok = layers &&
                 rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers);
        }
        rcFreeCompactHeightfield(chf);
        if (ok) {
            for (int i = 0; i < layers->nlayers; ++i) {
                const rcHeightfieldLayer& layer = layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = ty;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                // The header stores these in single bytes, which is why BuildMesh caps the tile
                // side at 255 voxels.
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&m.compressor, &header, layer.heights,
                                                         layer.areas, layer.cons, &data, &size))) {
                    ok = false;
                    break;
                }
                // On success the flag hands the buffer to the cache, which frees it with the tile.
                // On failure it is still ours and is freed here.
                if (dtStatusFailed(m.cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, 0))) {
                    dtFree(data);
                    ok = false;
                    break;
                }
            }
        }
        rcFreeHeightfieldLayerSet(layers);
        return ok;
    }

    // Builds a whole mesh without touching the one in use. Returns null when there is no geometry,
    // when a library call fails, or when not one polygon comes out; the partial Mesh cleans up
    // after itself.
    static std::unique_ptr<Mesh> BuildMesh(const NavMeshSurface& s) {
        detail::NavGeometry g = detail::CollectGeometry(s);
        if (g.empty()) return nullptr;
        auto m = std::make_unique<Mesh>();
        m->owner = const_cast<NavMeshSurface*>(&s);
        // Zero or negative sizes from the surface are raised here, which also keeps the voxel size
        // and the divisions below above zero.
        m->agentRadius = std::max(s.agentRadius(), 0.01f);
        m->agentHeight = std::max(s.agentHeight(), 0.01f);
        m->agentClimb = std::max(s.agentClimb(), 0.0f);

        rcConfig cfg{};
        // The default radius of 0.5 gives voxels about 0.167 wide and half as high.
        cfg.cs = std::max(s.voxelSize() > 0 ? s.voxelSize() : m->agentRadius / 3.0f, 0.01f);
        cfg.ch = cfg.cs * 0.5f;
        cfg.walkableSlopeAngle = std::clamp(s.agentSlope(), 0.0f, 89.0f);
        // Height and radius round up and climb rounds down, so rounding does not admit places the
        // agent cannot use. With 0.25 voxels (0.125 high), height 2 is 16 voxels, climb 0.4 is 3
        // and radius 0.5 is 2.
        cfg.walkableHeight = static_cast<int>(std::ceil(m->agentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(m->agentClimb / cfg.ch));
        cfg.walkableRadius = static_cast<int>(std::ceil(m->agentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
        cfg.maxSimplificationError = 1.3f;
        cfg.minRegionArea = 8 * 8;
        cfg.mergeRegionArea = 20 * 20;
        cfg.maxVertsPerPoly = 6;
        cfg.tileSize = std::clamp(s.tileSize(), 8, 255);
        // Erosion also eats in from the edge of the voxel grid. A border wider than the radius
        // keeps that loss outside the tile proper.
        cfg.borderSize = cfg.walkableRadius + 3;
        cfg.width = cfg.tileSize + cfg.borderSize * 2;
        cfg.height = cfg.width;
        Vector3 lo = g.bounds.min(), hi = g.bounds.max();
        hi.y += m->agentHeight;  // room to stand on the highest tops
        // Voxel tops round up: a grid just under the multiples of the voxel height keeps a top
        // at such a multiple (y 0, whole units) where it is.
        lo.y = cfg.ch * (std::floor(lo.y / cfg.ch) - 0.99f);
        // With a voxel height of 0.125 and a lowest point of 0, lo.y is -0.12375. A top at 0 then
        // sits 0.99 voxels up, rounds to 1 and lands at 0.00125.
        Put(cfg.bmin, lo);
        Put(cfg.bmax, hi);
        int gw = 0, gh = 0;
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
        // Rounds up so a partly filled last tile is still built: 100 voxels at 64 a tile give 163
        // / 64 = 2. A very thin scene still gets one.
        int tw = std::max(1, (gw + cfg.tileSize - 1) / cfg.tileSize);
        int th = std::max(1, (gh + cfg.tileSize - 1) / cfg.tileSize);

        dtTileCacheParams tcp{};
        // Origin and tile size must match those given to the navigation mesh below, as both
        // address tiles by the same tx and ty. The agent sizes here are in world units, unlike the
        // voxel counts in cfg.
        dtVcopy(tcp.orig, cfg.bmin);
        tcp.cs = cfg.cs;
        tcp.ch = cfg.ch;
        tcp.width = cfg.tileSize;
        tcp.height = cfg.tileSize;
        tcp.walkableHeight = m->agentHeight;
        tcp.walkableRadius = m->agentRadius;
        tcp.walkableClimb = m->agentClimb;
        tcp.maxSimplificationError = cfg.maxSimplificationError;
        tcp.maxTiles = tw * th * kLayersPerTile;
        tcp.maxObstacles = kMaxObstacles;
        m->cache = dtAllocTileCache();
        if (!m->cache ||
            dtStatusFailed(m->cache->init(&tcp, &m->alloc, &m->compressor, &m->process)))
            return nullptr;

        // Detour packs tile and polygon indices into one reference, and 22 bits are shared between
        // them here. A 3 by 2 grid needs 24 slots, rounded to 32: 5 bits for tiles and 17 for
        // polygons. The cap of 14 leaves at least 8 bits, or 256 polygons a tile.
        int tileBits = std::min(
            static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tw * th * kLayersPerTile)))),
            14);
        int polyBits = 22 - tileBits;
        dtNavMeshParams np{};
        dtVcopy(np.orig, cfg.bmin);
        np.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
        np.tileHeight = np.tileWidth;
        np.maxTiles = 1 << tileBits;
        np.maxPolys = 1 << polyBits;
        m->nav = dtAllocNavMesh();
        if (!m->nav || dtStatusFailed(m->nav->init(&np))) return nullptr;
        m->query = dtAllocNavMeshQuery();
        if (!m->query || dtStatusFailed(m->query->init(m->nav, kMaxNodes))) return nullptr;

        // Clamped to the 16 areas a mask can name, then shifted by one because 0 means unwalkable:
        // the default area 0 is stored as 1.
        auto areaId = static_cast<unsigned char>(std::clamp(s.defaultArea(), 0, 15) + 1);
        for (int ty = 0; ty < th; ++ty)
            for (int tx = 0; tx < tw; ++tx)
                if (!BuildTileLayers(*m, g, cfg, tx, ty, areaId)) return nullptr;
        // One call covers all layers of a tile column. The scan below decides whether anything
        // walkable came out.
        for (int ty = 0; ty < th; ++ty)
            for (int tx = 0; tx < tw; ++tx) m->cache->buildNavMeshTilesAt(tx, ty, m->nav);

        // Read through a const pointer on purpose: the non-const getTile overload is private in
        // Detour.
        const dtNavMesh* nav = m->nav;
        for (int i = 0; i < nav->getMaxTiles(); ++i) {
            const dtMeshTile* tile = nav->getTile(i);
            // Slots not in use have no header. One polygon anywhere is enough for the mesh to
            // count.
            if (tile && tile->header && tile->header->polyCount > 0) return m;
        }
        return nullptr;
    }

    // ----- queries -----

    dtPolyRef Nearest(const Vector3& p, const Vector3& halfExtents, int areaMask,
                      Vector3* point) const {
        // Returns 0 when there is no mesh, the query fails, or no polygon of the mask's areas lies
        // in the box around p. The out point is written only when a polygon was found.
        if (!mesh) return 0;
        float c[3], e[3], nearest[3];
        Put(c, p);
        Put(e, halfExtents);
        dtQueryFilter f = FilterFor(areaMask);
        dtPolyRef ref = 0;
        if (dtStatusFailed(mesh->query->findNearestPoly(c, e, &f, &ref, nearest))) return 0;
        if (ref && point) *point = V(nearest);
        return ref;
    }

    // Half sizes of the box in which an agent looks for the mesh: radius 0.5 and height 2 search 1
    // to each side and 2 up and down.
    Vector3 AgentExtents(float radius, float height) const {
        return {radius * 2.0f, height, radius * 2.0f};
    }

    // A path over polygons from `startRef` at `start` to the mesh point nearest `target`;
    // false when there is none.
    bool PlanPolys(dtPolyRef startRef, const Vector3& start, const Vector3& target,
                   const Vector3& extents, int areaMask, std::vector<dtPolyRef>& polys,
                   Vector3& end, bool& partial) const {
        // The target is snapped to the mesh first. A zero startRef or no mesh near the target
        // fails here, before the query is used, which also covers having no mesh.
        Vector3 endPoint;
        dtPolyRef endRef = Nearest(target, extents, areaMask, &endPoint);
        if (!startRef || !endRef) return false;
        float s[3], t[3];
        Put(s, start);
        Put(t, endPoint);
        dtQueryFilter f = FilterFor(areaMask);
        polys.resize(kMaxPathPolys);
        int n = 0;
        dtStatus st =
            mesh->query->findPath(startRef, endRef, s, t, &f, polys.data(), &n, kMaxPathPolys);
        if (dtStatusFailed(st) || n == 0) return false;
        polys.resize(static_cast<std::size_t>(n));
        // The search returns the route toward the closest polygon it reached when the target is
        // cut off, so a last polygon other than endRef means a partial path.
        partial = polys.back() != endRef || dtStatusDetail(st, DT_PARTIAL_RESULT);
        end = endPoint;
        // The end has to lie on the path's last polygon, since the corridor and the straight path
        // are both built toward it.
        if (polys.back() != endRef) {
            float closest[3];
            mesh->query->closestPointOnPoly(polys.back(), t, closest, nullptr);
            end = V(closest);
        }
        return true;
    }

    std::vector<Vector3> StraightPath(const Vector3& start, const Vector3& end,
                                      const dtPolyRef* polys, int npolys) const {
        // Pulls the polygon route tight into corner points. The first corner is the start itself,
        // and a route with more than kMaxCorners corners stops at that count.
        std::vector<Vector3> out;
        if (!mesh || npolys <= 0) return out;
        float s[3], e[3];
        Put(s, start);
        Put(e, end);
        std::vector<float> verts(kMaxCorners * 3);
        int n = 0;
        mesh->query->findStraightPath(s, e, polys, npolys, verts.data(), nullptr, nullptr, &n,
                                      kMaxCorners);
        for (int i = 0; i < n; ++i) out.push_back(V(&verts[static_cast<std::size_t>(i) * 3]));
        return out;
    }

    // ----- agents -----

    AgentEntry* EntryOf(const NavMeshAgent& agent) const {
        // Matches by address. An entry whose agent is gone holds null and so matches nothing.
        for (auto& e : agents)
            if (e->agent.get() == &agent) return e.get();
        return nullptr;
    }

    // The object rides this far above its mesh point: with an offset of 1, mesh height 0 puts the
    // object at 1. Add it going to the transform, subtract it coming back.
    static Vector3 Lift(const NavMeshAgent& a) { return {0.0f, a.baseOffset(), 0.0f}; }

    void WriteTransform(AgentEntry& e) {
        NavMeshAgent& a = *e.agent;
        Transform* t = a.transform();
        if (a.updatePosition()) t->SetPosition(a.position_ + Lift(a));
        // Stores what the transform reads back rather than what was asked, so rounding through
        // parent transforms does not look like a move by code in Prepare.
        a.written_ = t->position();
    }

    // The corridor shrinks to the polygon underfoot instead of being emptied, since it still
    // records where the agent stands. The status becomes complete, so a caller that wants
    // PathInvalid must set it afterwards.
    void ClearPath(AgentEntry& e) {
        NavMeshAgent& a = *e.agent;
        a.hasPath_ = false;
        a.pathPending_ = false;
        a.pathStatus_ = NavMeshPathStatus::PathComplete;
        float p[3];
        Put(p, a.position_);
        e.corridor.reset(e.corridor.getFirstPoly(), p);
    }

    // Puts the agent on the mesh point nearest `p`; false (and off the mesh) when none is near.
    bool PlaceAt(AgentEntry& e, const Vector3& p) {
        // On success the corridor is a single polygon but hasPath_ is left as it was, so the
        // caller has to follow up: Prepare and Replace call Replan, Warp calls ClearPath.
        NavMeshAgent& a = *e.agent;
        Vector3 point;
        dtPolyRef ref = Nearest(p, AgentExtents(a.radius(), a.height()), a.areaMask(), &point);
        if (!ref) {
            a.onMesh_ = false;
            a.hasPath_ = a.pathPending_ = false;
            a.pathStatus_ = NavMeshPathStatus::PathComplete;
            // Passes the vector as three floats in a row, starting at x; polygon 0 marks the agent
            // as placeless.
            e.corridor.reset(0, &p.x);
            return false;
        }
        float fp[3];
        Put(fp, point);
        e.corridor.reset(ref, fp);
        // The cached wall segments belong to the old spot.
        e.boundary.reset();
        a.position_ = point;
        a.onMesh_ = true;
        return true;
    }

    // Gives the agent a path from where it stands to the mesh point nearest `target`.
    bool PlanAgent(AgentEntry& e, const Vector3& target, bool keepPartial) {
        // When planning fails, neither the agent nor its corridor is changed; the caller decides
        // whether to drop the old path.
        NavMeshAgent& a = *e.agent;
        std::vector<dtPolyRef> polys;
        Vector3 end;
        bool partial = false;
        if (!PlanPolys(e.corridor.getFirstPoly(), a.position_, target,
                       AgentExtents(a.radius(), a.height()), a.areaMask(), polys, end, partial))
            return false;
        float t[3];
        Put(t, end);
        e.corridor.setCorridor(t, polys.data(), static_cast<int>(polys.size()));
        a.hasPath_ = true;
        // Replanning to the end of a partial path finds that end fully reachable. keepPartial
        // preserves the fact that the real target was not.
        a.pathStatus_ = partial || keepPartial ? NavMeshPathStatus::PathPartial
                                               : NavMeshPathStatus::PathComplete;
        return true;
    }

    // Keeps the agent's path after the mesh under it changed (a rebuild, a carve, a move).
    void Replan(AgentEntry& e, bool hadPath, const Vector3& end) {
        // hadPath and end must be read before PlaceAt, which overwrites the corridor's target with
        // the agent's own position.
        NavMeshAgent& a = *e.agent;
        if (!hadPath) return;
        bool wasPartial = a.pathStatus_ == NavMeshPathStatus::PathPartial;
        if (!PlanAgent(e, end, wasPartial)) ClearPath(e);
    }

    // Length along the corners, not the straight distance: a corner 3 away and an end 4 beyond it
    // give 7. Without a path it is 0.
    float Remaining(const AgentEntry& e) const {
        const NavMeshAgent& a = *e.agent;
        if (!a.hasPath_) return 0.0f;
        std::vector<Vector3> c = StraightPath(a.position_, V(e.corridor.getTarget()),
                                              e.corridor.getPath(), e.corridor.getPathCount());
        float sum = 0;
        Vector3 prev = a.position_;
        for (const Vector3& p : c) {
            sum += (p - prev).magnitude();
            prev = p;
        }
        return sum;
    }

    // ----- obstacles -----

    void UpdateCache() {
        // One update call rebuilds at most one tile, so it is repeated until the cache reports
        // that nothing is left. The count only bounds the loop.
        bool upToDate = false;
        for (int i = 0; i < 4096 && !upToDate; ++i)
            if (dtStatusFailed(mesh->cache->update(0.0f, mesh->nav, &upToDate))) break;
    }

    // This only queues the removal; the polygons return when UpdateCache rebuilds the tiles.
    // Without a mesh just the record is reset.
    void Uncarve(ObstacleEntry& o) {
        if (o.carved && mesh) mesh->cache->removeObstacle(o.ref);
        o.carved = false;
        o.ref = 0;
    }

    void Carve(ObstacleEntry& o, NavMeshObstacleShape shape, const Vector3& center,
               const Vector3& extents, float yaw) {
        // The mesh describes where an agent's centre may go, so the hole is the obstacle widened
        // by the radius.
        float r = mesh->agentRadius;
        dtObstacleRef ref = 0;
        auto add = [&] {
            if (shape == NavMeshObstacleShape::Box) {
                float c[3], h[3];
                // Lowers the bottom by the climb and keeps the top. A box of half size 0.5 centred
                // at y 0.5, with climb 0.4, gets centre 0.3 and half height 0.7, reaching from
                // -0.4 to 1.0.
                Put(c, center - Vector3(0.0f, mesh->agentClimb * 0.5f, 0.0f));
                Put(h, extents + Vector3(r, mesh->agentClimb * 0.5f, r));
                return mesh->cache->addBoxObstacle(c, h, yaw, &ref);
            }
            float bottom[3];
            // The capsule is cut as an upright cylinder given by its bottom. Height 2 centred at y
            // 1 with climb 0.4 starts at -0.4 and is 2.4 high, so its top stays at 2.
            Put(bottom, center - Vector3(0.0f, extents.y + mesh->agentClimb, 0.0f));
            return mesh->cache->addObstacle(bottom, extents.x + r,
                                            extents.y * 2.0f + mesh->agentClimb, &ref);
        };
        dtStatus st = add();
        // The cache's queue of pending requests is short. When it is full, the queue is worked off
        // and the request made once more.
        if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
            UpdateCache();
            st = add();
        }
        // For instance when all kMaxObstacles places are taken. The entry stays uncarved, so the
        // next step tries again.
        if (dtStatusFailed(st)) {
            Debug::LogWarning("[Navigation] an obstacle could not carve the mesh",
                              o.obstacle.get());
            return;
        }
        o.ref = ref;
        o.carved = true;
        o.shape = shape;
        o.carvedCenter = center;
        o.carvedExtents = extents;
        o.carvedYaw = yaw;
    }

    void UpdateObstacles(float dt) {
        // Runs before the mesh test, so entries of destroyed obstacles are dropped even while the
        // world has no mesh.
        std::erase_if(obstacles, [this](auto& o) {
            if (o->obstacle) return false;
            Uncarve(*o);
            return true;
        });
        if (!mesh) return;
        bool changed = false;
        for (auto& op : obstacles) {
            ObstacleEntry& o = *op;
            NavMeshObstacle& ob = *o.obstacle;
            const Transform* t = ob.transform();
            Vector3 scale = t->lossyScale();
            // A mirrored object has negative scale, which would turn the extents negative.
            scale = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
            Vector3 center = t->TransformPoint(ob.center());
            Vector3 extents;
            float yaw = 0;
            if (ob.shape() == NavMeshObstacleShape::Box) {
                extents = Vector3::Scale(ob.size() * 0.5f, scale);
                yaw = t->rotation().eulerAngles().y * Mathf::Deg2Rad;
            } else {
                // The footprint must stay round, so the larger horizontal scale wins: radius 0.5
                // under scale (2, 1, 3) becomes 1.5.
                extents = {ob.radius() * std::max(scale.x, scale.z), ob.height() * 0.5f * scale.y,
                           0.0f};
                extents.z = extents.x;
            }
            // Compares with the previous step, allowing about 0.0001 of jitter. Any real move
            // restarts the clock. A newly seen obstacle starts with the full waiting time behind
            // it, so it can carve at once.
            if (o.seen && (center - o.lastCenter).sqrMagnitude() > 1e-8f)
                o.stillTime = 0;
            else if (o.seen)
                o.stillTime += dt;
            else
                o.stillTime = ob.carvingTimeToStationary();  // standing since it appeared
            o.seen = true;
            o.lastCenter = center;

            // Disabled and inactive obstacles stay in the list and end up here with want false,
            // which lifts their hole.
            bool want = ob.carving() && ob.isActiveAndEnabled() &&
                        (!ob.carveOnlyStationary() || o.stillTime >= ob.carvingTimeToStationary());
            if (!want) {
                if (o.carved) {
                    Uncarve(o);
                    changed = true;
                }
                continue;
            }
            // Changes of shape, size or turning recut the hole at once; only position has a
            // threshold. With 0.1, an obstacle drifting 0.04 a step is recut on the third step, at
            // 0.12.
            bool same = o.carved && o.shape == ob.shape() && o.carvedExtents == extents &&
                        std::abs(o.carvedYaw - yaw) < 1e-4f &&
                        (center - o.carvedCenter).magnitude() <= ob.carvingMoveThreshold();
            if (same) continue;
            Uncarve(o);
            Carve(o, ob.shape(), center, extents, yaw);
            changed = true;
        }
        // Removals and additions of all obstacles are queued first and the touched tiles rebuilt
        // together, before any agent reads the mesh.
        if (changed) UpdateCache();
    }

    // ----- the agents' step -----

    void Prepare(AgentEntry& e) {
        // Brings the agent back onto valid polygons, handles a pending destination, then works out
        // the desired velocity toward the next corner. It runs for all agents before avoidance,
        // which reads the neighbours' results.
        NavMeshAgent& a = *e.agent;
        e.active = a.isActiveAndEnabled() && a.onMesh_;
        e.desired = e.planned = e.push = Vector3::zero();
        e.steeringToEnd = false;
        if (!e.active) return;
        dtQueryFilter f = FilterFor(a.areaMask());
        bool hadPath = a.hasPath_;
        Vector3 end = V(e.corridor.getTarget());

        // Moved by code, or the polygon under it carved away: back onto the mesh there.
        Transform* t = a.transform();
        // Compares with the position last written, so only moves made by other code count. With
        // updatePosition off the transform is not ours to follow.
        bool moved = a.updatePosition() && (t->position() - a.written_).sqrMagnitude() > 1e-10f;
        dtPolyRef first = e.corridor.getFirstPoly();
        if (moved || !first || !mesh->nav->isValidPolyRef(first)) {
            Vector3 from = moved ? t->position() - Lift(a) : a.position_;
            // The agent is now off the mesh and takes no part in steps until Place, Warp or a new
            // mesh puts it back.
            if (!PlaceAt(e, from)) {
                e.active = false;
                return;
            }
            // A jump is not motion, so its old velocity is not carried along.
            if (moved) a.velocity_ = Vector3::zero();
            WriteTransform(e);
            Replan(e, hadPath, end);
        } else if (hadPath && !e.corridor.isValid(e.corridor.getPathCount(), mesh->query, &f)) {
            // The polygon underfoot is fine but one further along is gone, so the position stays
            // and only the route is planned again.
            Replan(e, true, end);
        }
        // Done after the repairs above, so a new destination is planned from a valid place and
        // replaces the route just restored.
        if (a.pathPending_) {
            a.pathPending_ = false;
            if (!PlanAgent(e, a.destination_, false)) {
                ClearPath(e);
                a.pathStatus_ = NavMeshPathStatus::PathInvalid;
            }
        }

        // A stopped agent keeps its path; its desired velocity stays zero, so Move slows it down.
        if (a.hasPath_ && !a.isStopped()) {
            float verts[2 * 3];
            unsigned char flags[2];
            dtPolyRef polys[2];
            int n = e.corridor.findCorners(verts, flags, polys, 2, mesh->query, &f);
            e.remaining = Remaining(e);
            if (n > 0) {
                Vector3 toCorner = Flat(V(verts) - a.position_);
                e.steeringToEnd = (flags[0] & DT_STRAIGHTPATH_END) != 0;
                e.distanceToEnd = toCorner.magnitude();
                float speed = a.speed();
                if (a.autoBraking()) {
                    // Braking at half the acceleration leaves the velocity room to follow the
                    // curve, so the agent is all but still when it gets there.
                    float left = std::max(0.0f, e.remaining - a.stoppingDistance());
                    // This is v squared = 2 * (acceleration / 2) * distance. With acceleration 8,
                    // an agent 2 from its stopping point may go 4, and at 0.5 only 2.
                    speed = std::min(speed, std::sqrt(a.acceleration() * left));
                }
                // On top of the corner there is no direction to take, so the desired velocity
                // stays zero.
                if (toCorner.sqrMagnitude() > 1e-12f) e.desired = toCorner.normalized() * speed;
            }
        }
        a.desiredVelocity_ = e.desired;
    }

    void Avoid(AgentEntry& e) {
        NavMeshAgent& a = *e.agent;
        // The fallback for each early return below: an agent that avoids nothing, stands still or
        // has nobody near goes where it wanted.
        e.planned = e.desired;
        if (a.obstacleAvoidanceType() == ObstacleAvoidanceType::NoObstacleAvoidance) return;
        float speed = e.desired.magnitude();
        if (speed <= 1e-4f) return;
        // Neighbours are looked for within twelve radii: 6 for a radius of 0.5.
        float range = a.radius() * 12.0f;
        avoidance.reset();
        int circles = 0;
        for (auto& op : agents) {
            AgentEntry& o = *op;
            if (&o == &e || !o.active) continue;
            const NavMeshAgent& b = *o.agent;
            // Only the agents as important as this one or more are steered round.
            if (b.avoidancePriority() > a.avoidancePriority()) continue;
            Vector3 d = b.position_ - a.position_;
            // Agents on different floors do not meet.
            if (std::abs(d.y) >= std::max(a.height(), b.height())) continue;
            if (Flat(d).magnitude() > range + b.radius()) continue;
            // Once the query is full the remaining neighbours are ignored; they are taken in list
            // order, not by distance.
            if (circles == kAvoidanceCircles) break;
            float p[3], v[3], dv[3];
            Put(p, b.position_);
            // Still the neighbour's velocity from the last step, because no agent moves until all
            // have planned.
            Put(v, b.velocity_);
            Put(dv, o.desired);
            avoidance.addCircle(p, b.radius(), v, dv);
            ++circles;
        }
        // Walls alone need no sampling: the corridor already leads round them and holds the agent
        // inside.
        if (circles == 0) return;
        dtQueryFilter f = FilterFor(a.areaMask());
        float pos[3];
        Put(pos, a.position_);
        e.boundary.update(e.corridor.getFirstPoly(), pos, range, mesh->query, &f);
        for (int i = 0; i < e.boundary.getSegmentCount(); ++i) {
            const float* s = e.boundary.getSegment(i);
            // Only the walls in front of the agent matter (as the crowd does).
            if (dtTriArea2D(pos, s, s + 3) < 0.0f) continue;
            avoidance.addSegment(s, s + 3);
        }
        float vel[3], dvel[3], nvel[3];
        Put(vel, Flat(a.velocity_));
        Put(dvel, e.desired);
        // The desired speed serves as the top speed, so dodging does not undo the braking done in
        // Prepare.
        avoidance.sampleVelocityAdaptive(pos, a.radius(), speed, vel, dvel, nvel, &avoidanceParams);
        e.planned = Flat(V(nvel));
    }

    // Overlapping agents are pushed apart: the less important one yields, equals share it, and
    // an agent that avoids nothing is never pushed.
    void Separate() {
        // Visits each pair once and only adds up pushes, so the result does not depend on which
        // agent would move first.
        for (std::size_t i = 0; i < agents.size(); ++i) {
            AgentEntry& e = *agents[i];
            if (!e.active) continue;
            for (std::size_t j = i + 1; j < agents.size(); ++j) {
                AgentEntry& o = *agents[j];
                if (!o.active) continue;
                const NavMeshAgent& a = *e.agent;
                const NavMeshAgent& b = *o.agent;
                Vector3 d = Flat(a.position_ - b.position_);
                if (std::abs(a.position_.y - b.position_.y) >= std::max(a.height(), b.height()))
                    continue;
                float dist = d.magnitude();
                // Two agents of radius 0.5 standing 0.8 apart overlap by 0.2; with equal priority
                // each is pushed 0.1.
                float overlap = a.radius() + b.radius() - dist;
                if (overlap <= 0) continue;
                // Agents on the same spot have no direction between them, so a fixed one is used
                // to part them.
                Vector3 dir = dist > 1e-4f ? d * (1.0f / dist) : Vector3(1.0f, 0.0f, 0.0f);
                // A larger priority number is less important and takes the whole push.
                float wa = a.avoidancePriority() > b.avoidancePriority()    ? 1.0f
                           : a.avoidancePriority() == b.avoidancePriority() ? 0.5f
                                                                            : 0.0f;
                float wb = 1.0f - wa;
                bool aFree =
                    a.obstacleAvoidanceType() == ObstacleAvoidanceType::NoObstacleAvoidance;
                bool bFree =
                    b.obstacleAvoidanceType() == ObstacleAvoidanceType::NoObstacleAvoidance;
                // These override the priorities: the partner of an agent that avoids nothing takes
                // the full push, and if neither avoids, both weights are 0 and they overlap.
                if (aFree) wa = 0, wb = bFree ? 0.0f : 1.0f;
                if (bFree) wb = 0, wa = aFree ? 0.0f : 1.0f;
                e.push += dir * (overlap * wa);
                o.push -= dir * (overlap * wb);
            }
        }
    }

    void Move(AgentEntry& e, float dt) {
        NavMeshAgent& a = *e.agent;
        // Velocity turns toward the planned one by at most the acceleration.
        Vector3 vel = Flat(a.velocity_);
        Vector3 dv = e.planned - vel;
        // With acceleration 8 and a step of 0.02 the velocity changes by at most 0.16.
        float maxDelta = a.acceleration() * dt;
        if (dv.magnitude() > maxDelta) dv = dv.normalized() * maxDelta;
        vel += dv;

        Vector3 step = vel * dt;
        // Never past the path's end.
        if (e.steeringToEnd && step.magnitude() > e.distanceToEnd && a.hasPath_)
            step = step.normalized() * e.distanceToEnd;
        // The push comes after the limit at the path's end, so a neighbour can still shove an
        // agent past it.
        Vector3 wanted = a.position_ + step + e.push;
        dtQueryFilter f = FilterFor(a.areaMask());
        float target[3];
        Put(target, wanted);
        Vector3 before = a.position_;
        // The corridor slides the move along the mesh and drops polygons already passed, so the
        // position reached can differ from the one wanted.
        e.corridor.movePosition(target, mesh->query, &f);
        a.position_ = V(e.corridor.getPos());

        // The velocity is what the agent did: walls and the end of the path shorten it, pushes
        // add to it.
        a.velocity_ = (a.position_ - before) * (1.0f / dt);

        // Arrival only ends the path. The remaining velocity fades in later steps, as the desired
        // velocity is then zero.
        if (a.hasPath_ && Remaining(e) <= a.stoppingDistance() + kArrived) ClearPath(e);

        Transform* t = a.transform();
        // Facing follows the steered velocity, not the achieved one, so being pushed does not turn
        // the agent.
        if (a.updateRotation() && Flat(vel).magnitude() > kMinTurnSpeed) {
            Quaternion look = Quaternion::LookRotation(Flat(vel));
            // An angular speed of 120 over a step of 0.02 allows a turn of 2.4.
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), look, a.angularSpeed() * dt));
        }
        WriteTransform(e);
    }

    void Step(float dt) {
        // Entries of destroyed agents go first, since everything below dereferences the agent.
        std::erase_if(agents, [](auto& e) { return !e->agent; });
        UpdateObstacles(dt);
        if (!mesh) return;
        for (auto& e : agents) Prepare(*e);
        // With no time passed, placement and pending paths are still brought up to date, but
        // nothing moves; Move divides by dt.
        if (dt <= 0) return;
        for (auto& e : agents)
            if (e->active) Avoid(*e);
        // Has to run between planning and moving: it needs the active flags from Prepare and
        // positions that are not yet changed.
        Separate();
        for (auto& e : agents)
            if (e->active) Move(*e, dt);
    }

    // A new mesh, or none: carved holes and agents move over to it.
    void Replace(std::unique_ptr<Mesh> next) {
        struct Held {
            AgentEntry* e;
            bool hadPath;
            Vector3 end;
        };
        // The path ends are gathered up front because PlaceAt overwrites them. The entry pointers
        // stay good, as the list does not change in here.
        std::vector<Held> held;
        for (auto& e : agents) {
            if (!e->agent) continue;
            NavMeshAgent& a = *e->agent;
            held.push_back({e.get(), a.hasPath_, V(e->corridor.getTarget())});
        }
        for (auto& o : obstacles) o->carved = false, o->ref = 0;  // they go with the old cache
        mesh = std::move(next);
        for (Held& h : held) {
            NavMeshAgent& a = *h.e->agent;
            if (!a.isActiveAndEnabled()) continue;
            // An agent that was off the mesh is tried from its object's position, so a new mesh
            // can pick it up.
            Vector3 from = a.onMesh_ ? a.position_ : a.transform()->position() - Lift(a);
            if (!mesh) {
                a.onMesh_ = false;
                a.hasPath_ = a.pathPending_ = false;
                a.pathStatus_ = NavMeshPathStatus::PathComplete;
                continue;
            }
            if (!PlaceAt(*h.e, from)) continue;
            WriteTransform(*h.e);
            Replan(*h.e, h.hadPath, h.end);
        }
        // Cuts the holes right away instead of at the next step. An agent placed where a hole now
        // opens is moved by its next Prepare.
        if (mesh) UpdateObstacles(0.0f);
    }
};

NavigationWorld::NavigationWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
    // The callback holds this, and reads the clock at each call to get that frame's delta time.
    hook_ = world_.AddPhaseHook(FramePhase::Navigation, [this] { Step(world_.clock().deltaTime); });
}

// Defined here because destroying impl_ needs the complete Impl type.
NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::Current() {
    return World::Current().GetSystem<NavigationWorld>();
}

bool NavigationWorld::Build(const NavMeshSurface& surface) {
    std::unique_ptr<Impl::Mesh> next = Impl::BuildMesh(surface);
    if (!next)
        Debug::LogWarning(
            "[Navigation] BuildNavMesh found nothing walkable on the surface's layers", &surface);
    // Runs for a failed build too: a null mesh replaces the old one and takes the agents off it.
    impl_->Replace(std::move(next));
    return hasMesh();
}

void NavigationWorld::RemoveData(const NavMeshSurface& surface) {
    if (HasData(surface)) impl_->Replace(nullptr);
}

bool NavigationWorld::HasData(const NavMeshSurface& surface) const {
    return impl_->mesh && impl_->mesh->owner.get() == &surface;
}

bool NavigationWorld::hasMesh() const {
    return impl_->mesh != nullptr;
}

std::optional<NavMeshHit> NavigationWorld::SamplePosition(const Vector3& sourcePosition,
                                                          float maxDistance, int areaMask) const {
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!impl_->mesh || !(maxDistance >= 0)) return std::nullopt;
    // Keeps an infinite distance from reaching the query as a box size.
    float d = std::min(maxDistance, 1e6f);
    Vector3 point;
    dtPolyRef ref = impl_->Nearest(sourcePosition, {d, d, d}, areaMask, &point);
    if (!ref) return std::nullopt;
    float distance = (point - sourcePosition).magnitude();
    // The query searches a box, whose corners lie farther off than its half size: with a distance
    // of 1, a point 1.5 away can be found and is turned down here.
    if (distance > maxDistance) return std::nullopt;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unchecked lookup requires a valid reference, which the query on this same mesh has just
    // returned.
    impl_->mesh->nav->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    NavMeshHit hit;
    hit.position = point;
    hit.normal = Vector3::up();
    hit.distance = distance;
    // Undoes the shift by one: stored area 4 is area 3, mask 8, the same bit AreaFlags set.
    hit.mask = poly->getArea() ? 1 << (poly->getArea() - 1) : 0;
    hit.hit = true;
    return hit;
}

bool NavigationWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                    NavMeshPath& path) const {
    // Cleared first, so every failure below leaves the caller without stale corners.
    path.ClearCorners();
    if (!impl_->mesh) return false;
    const Impl::Mesh& m = *impl_->mesh;
    // No agent is involved, so the size the mesh was built for sets the search box.
    Vector3 extents = impl_->AgentExtents(m.agentRadius, m.agentHeight);
    Vector3 start;
    dtPolyRef startRef = impl_->Nearest(source, extents, areaMask, &start);
    std::vector<dtPolyRef> polys;
    Vector3 end;
    bool partial = false;
    if (!impl_->PlanPolys(startRef, start, target, extents, areaMask, polys, end, partial))
        return false;
    path.corners_ = impl_->StraightPath(start, end, polys.data(), static_cast<int>(polys.size()));
    if (path.corners_.empty()) return false;
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavigationWorld::Add(NavMeshAgent* agent) {
    auto e = std::make_unique<Impl::AgentEntry>();
    e->agent = agent;
    // Gives the corridor its buffer but no place: the agent is off the mesh until Place, Warp or
    // Replace puts it there.
    e->corridor.init(kMaxPathPolys);
    impl_->agents.push_back(std::move(e));
}

void NavigationWorld::Add(NavMeshObstacle* obstacle) {
    auto e = std::make_unique<Impl::ObstacleEntry>();
    // Only recorded here; the hole is cut by the next obstacle update that finds it carving.
    e->obstacle = obstacle;
    impl_->obstacles.push_back(std::move(e));
}

void NavigationWorld::Place(NavMeshAgent& agent) {
    Impl::AgentEntry* e = impl_->EntryOf(agent);
    if (!e) return;
    // Comes before the mesh test, so the agent starts at rest even without a mesh.
    agent.velocity_ = Vector3::zero();
    if (!impl_->mesh) {
        agent.onMesh_ = false;
        return;
    }
    if (impl_->PlaceAt(*e, agent.transform()->position() - Impl::Lift(agent)))
        impl_->WriteTransform(*e);
}

// The entry stays in the list, so Place can bring the agent back. With onMesh_ false Prepare
// treats it as inactive and the others ignore it.
void NavigationWorld::Remove(NavMeshAgent& agent) {
    agent.onMesh_ = false;
    agent.hasPath_ = agent.pathPending_ = false;
    agent.pathStatus_ = NavMeshPathStatus::PathComplete;
    agent.velocity_ = agent.desiredVelocity_ = Vector3::zero();
}

bool NavigationWorld::SetPath(NavMeshAgent& agent, const NavMeshPath& path) {
    Impl::AgentEntry* e = impl_->EntryOf(agent);
    if (!e || !impl_->mesh || path.status() == NavMeshPathStatus::PathInvalid ||
        path.corners().empty())
        return false;
    agent.pathPending_ = false;
    // Only the path's last corner is used: the route is planned anew from where the agent stands,
    // so it may differ from the corners passed in.
    if (!impl_->PlanAgent(*e, path.corners().back(),
                          path.status() == NavMeshPathStatus::PathPartial))
        return false;
    agent.destination_ = path.corners().back();
    agent.hasDestination_ = true;
    return true;
}

void NavigationWorld::ResetPath(NavMeshAgent& agent) {
    if (Impl::AgentEntry* e = impl_->EntryOf(agent)) impl_->ClearPath(*e);
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const Vector3& position) {
    Impl::AgentEntry* e = impl_->EntryOf(agent);
    if (!e || !impl_->mesh) return false;
    // A failed warp is not without effect: PlaceAt has then taken the agent off the mesh and
    // dropped its path.
    if (!impl_->PlaceAt(*e, position)) return false;
    // Follows PlaceAt so that the corridor is reset around the new polygon and position.
    impl_->ClearPath(*e);
    agent.velocity_ = agent.desiredVelocity_ = Vector3::zero();
    // Records the new position as written, or the next Prepare would take the warp for a move by
    // other code.
    impl_->WriteTransform(*e);
    return true;
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const {
    const Impl::AgentEntry* e = impl_->EntryOf(agent);
    return e && impl_->mesh ? impl_->Remaining(*e) : 0.0f;
}

Vector3 NavigationWorld::PathEndPosition(const NavMeshAgent& agent) const {
    const Impl::AgentEntry* e = impl_->EntryOf(agent);
    // Without a path the corridor's target is the place where it was last reset, normally the
    // agent's own position.
    return e ? V(e->corridor.getTarget()) : agent.position_;
}

NavMeshPath NavigationWorld::PathOf(const NavMeshAgent& agent) const {
    NavMeshPath path;
    const Impl::AgentEntry* e = impl_->EntryOf(agent);
    // Corners are worked out on request from the corridor, starting at the agent's present
    // position, so the part already walked is not included.
    if (!e || !impl_->mesh || !agent.hasPath_) return path;
    path.corners_ = impl_->StraightPath(agent.position_, V(e->corridor.getTarget()),
                                        e->corridor.getPath(), e->corridor.getPathCount());
    path.status_ = agent.pathStatus_;
    return path;
}

void NavigationWorld::Step(float dt) {
    impl_->Step(dt);
}

}  // namespace engine
