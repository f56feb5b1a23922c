#pragma once

#include "draw/symbols/SymbolTable.h"

// Plan symbols, by library object id.

void AddBathroomSymbols(CVxSymbolTable& table);
void AddDeviceSymbols(CVxSymbolTable& table);
void AddFittingSymbols(CVxSymbolTable& table);
void AddFurnitureSymbols(CVxSymbolTable& table);
void AddKitchenSymbols(CVxSymbolTable& table);
void AddOutdoorSymbols(CVxSymbolTable& table);
void AddSeatingSymbols(CVxSymbolTable& table);
void AddSolidSymbols(CVxSymbolTable& table);
void AddStairSymbols(CVxSymbolTable& table);
void AddUnitSymbols(CVxSymbolTable& table);

// Side views, by picture code. A flank view is drawn with the object's front at the right; its twin is the other flank.

void AddCabinetViews(CVxSymbolTable& table);
void AddDeviceViews(CVxSymbolTable& table);
void AddFurnitureViews(CVxSymbolTable& table);
void AddHouseholdViews(CVxSymbolTable& table);
void AddSolidViews(CVxSymbolTable& table);
void AddStructureViews(CVxSymbolTable& table);

/// The light grey of the panels and handles of built-in appliances.
inline constexpr uint32_t kAppliancePanelColor = 0xE1E1E1;
inline constexpr uint32_t kPlantPotColor = 0x0054BC;
