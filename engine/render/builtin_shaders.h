#pragma once
// The shader programs the engine registers, one pass each. Textures are sampled through their
// material scale and offset, by their own filter and wrap modes; a missing texture samples as
// white unless noted. "Region test": the "_FillMask" texel nearest to uv0 equals
// "_FillMaskColor" (each channel to the nearest 8-bit step); a missing fill mask passes nowhere.
#include <string_view>

namespace engine::BuiltinShaders {

// "_MainTex" at uv0, replacing the target (alpha included).
inline constexpr std::string_view kCopy = "Engine/Copy";
// "_MainTex" at uv0 × vertex colour × "_Color" (white when unset), alpha-blended.
inline constexpr std::string_view kAlphaBlend = "Engine/AlphaBlend";

// Paint dabs: "_MainTex" (the dab's shape) at uv0 × "_PatternTex" at uv1 × vertex colour,
// alpha-blended.
inline constexpr std::string_view kPaintBrush = "Painting/Brush";
// Colour inside the lines: where the region test passes, "_MainTex" (the masking copy) at uv0
// replaces the target; elsewhere the target is left as it is.
inline constexpr std::string_view kPaintMaskedBrush = "Painting/MaskedBrush";
// Fill: where the region test passes, "_MainTex" (the pattern) at uv0 × vertex colour,
// alpha-blended; elsewhere the target is left as it is.
inline constexpr std::string_view kPaintFill = "Painting/Fill";
// Painting a mesh's own texture: draws the mesh in texture space (VertexStage::TextureSpace).
// With "_PrepareUV" above 0.5, every texel the mesh covers becomes opaque white (its UV
// coverage). Otherwise each covered texel is "_MainTex"'s texel there (nearest), moved towards
// "_PainterColor" by the amount: "_Strength" where the texel's world position lies within
// "_Hardness" × "_Radius" of "_PainterPosition" (xyz), falling smoothly to 0 at "_Radius";
// opaque, alpha included.
inline constexpr std::string_view kPaintMeshBrush = "Painting/MeshBrush";
// Spreading a mesh texture over the borders of its UV islands, for a copy (Blit) of the mask:
// where "_UVIslands" (its alpha, nearest) shows an island, "_MainTex"'s texel; elsewhere the
// texel "_OffsetUV" texels away in the first of the eight directions (left, right, down, up,
// then the diagonals) that lands on an island, else its own texel. Opaque.
inline constexpr std::string_view kPaintIslandSpread = "Painting/IslandSpread";
// The canvas on screen: "_MainTex" (the painting) at uv0 with "_LineArt" at uv0 blended over it
// by the line art's alpha (left out when missing); opaque.
inline constexpr std::string_view kPaintCanvas = "Painting/Canvas";

// The two-colour sky: along the height, d = 2 × (1 − uv0.y) runs 0 at the top to 2 at the
// bottom; "_TopColor" up to d = "_EndTop", "_BottomColor" from d = "_StartBottom", blended
// linearly between them; opaque.
inline constexpr std::string_view kGradientSkybox = "Pondo/Gradient Skybox";
// Toy plastic: "_MainTex" (the decal) at uv0 × "_MainTex_Scale".xy + "_MainTex_Offset".xy ×
// "_Color" × vertex colour, alpha-blended. The specular, bump and baked-shadow values are read by
// the look of a lit renderer, which the headless engine does not draw.
inline constexpr std::string_view kKlemmPlastic = "Pondo/Klemm Plastic";
// A jigsaw piece: "_MainTex" at uv0 × "_Color", its alpha cut by the alpha of the four edge
// masks "_Mask" (left), "_Mask2" (right), "_Mask3" (top) and "_Mask4" (bottom) at uv1, a side
// without a mask left whole; alpha-blended. The shadow values ("_ShadowColor", "_ShadowStrength",
// "_ShadowThickness", "_ShadowDist..Component") are the look of a lit renderer, not drawn.
inline constexpr std::string_view kJigsawPiece = "Tamblin/Jigsaw";

}  // namespace engine::BuiltinShaders
