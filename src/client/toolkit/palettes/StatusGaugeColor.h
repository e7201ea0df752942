#pragma once

namespace vexa {

/// A row of the health gauges' palette (assets/palettes/GaugeColorPaletteCollection.json).
enum class StatusGaugeColor { BlueHealth, RedHealth };

} // namespace vexa
