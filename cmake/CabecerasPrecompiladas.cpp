// Nothing of its own: the targets that build this file exist to build the
// precompiled Qt headers that the other targets reuse
// (cmake/CabecerasPrecompiladas.cmake).
