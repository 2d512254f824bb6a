# cmake -DTABLES=dir -DOUTPUT=file -P join_config.cmake: one document {"Table": [...], ...} from
# the table files named, in order, by dir/ORDER.
file(STRINGS ${TABLES}/ORDER names)
set(doc "{")
set(sep "")
foreach(name ${names})
  file(READ ${TABLES}/${name}.json body)
  string(APPEND doc "${sep}\n\"${name}\": ${body}")
  set(sep ",")
endforeach()
string(APPEND doc "}\n")
file(WRITE ${OUTPUT}.tmp "${doc}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
