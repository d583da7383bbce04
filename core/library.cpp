// The shared library `tarven` is the union of the core's modules, linked whole;
// this translation unit only gives the library target a source of its own.
