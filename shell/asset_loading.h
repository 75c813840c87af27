// The loading of the asset catalogue (common/catalogue.h) at start-up.
#pragma once

// Registers the files compiled into the program under their "incbin::" names.
void RegisterEmbeddedFiles();
// What the first screens need: the composing images, the channel pool, the
// title pictures and the font.
void LoadFirstAssets();
// Every other picture and sound of both looks.
void LoadAllAssets();
// The pictures, strips and stills of LoadAllAssets alone (no sounds).
void LoadCataloguePictures();
