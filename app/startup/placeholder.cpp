// Keeps the library buildable until its first sources land; removed with them.
