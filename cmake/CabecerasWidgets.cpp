// Nothing of its own: the target exists to build the precompiled widget
// headers that the window targets reuse (cmake/CabecerasPrecompiladas.cmake).
