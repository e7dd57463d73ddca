# Sourced by the build scripts (after setting raiz): every compiler call goes
# through ccache. CI runs on the developer's own machine, so the cache filled
# by one run, or by a developer's build of the same sources, serves the next.
# Paths are taken relative to the repository root and the working folder is
# left out of the key, so that a clone in any folder hits the entries that
# another clone left.
export CCACHE_BASEDIR="$raiz"
export CCACHE_NOHASHDIR=1
# A fresh clone gives every header a new time stamp; the cache compares
# contents, not times.
export CCACHE_SLOPPINESS=include_file_ctime,include_file_mtime,pch_defines,time_macros
# On a miss, take the headers from the compiler's own dependency file instead
# of running the preprocessor a second time.
export CCACHE_DEPEND=1
# Every compilation that uses a precompiled header hashes it (about 400 MB);
# the inode cache remembers the hash of a file that did not change.
export CCACHE_INODECACHE=1
cache_compilador=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
