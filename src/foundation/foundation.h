#pragma once

// Tells the engine of the foundation's data types and templates, and of the lessons' data model.
void RegisterFoundation();
