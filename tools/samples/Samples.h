#pragma once

class CVxSampleBuilder;

// Each makes one sample project in the builder's document.

/// A furnished flat: living room with a kitchen corner, bedroom, bathroom and hall.
void BuildFlat(CVxSampleBuilder& builder);
/// A house of two floors with stairs and a roof, in a garden on a slope, in the afternoon sun.
void BuildHouse(CVxSampleBuilder& builder);
/// A kitchen with a dining corner, its units priced.
void BuildKitchen(CVxSampleBuilder& builder);
/// An office with desks, a meeting room and a tea kitchen.
void BuildOffice(CVxSampleBuilder& builder);
