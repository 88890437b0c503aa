qv_fuzz(xmlevent common)
qv_fuzz(decode common)
qv_fuzz(settings platform)
qv_fuzz(xmlparse common)
