/* The typeid names of the player's types (4 MiB, nearly all of them lambdas' that nothing reads)
   in a section of their own after the read-only data, added to lld's default layout: among each
   file's constants and switch tables, which the boot reads all over, they were paged in with them. */
SECTIONS {
  .rodata.typenames : { *(.rodata._ZTS*) }
} INSERT AFTER .rodata;
