# The play file loader, fed arbitrary bytes as a data directory's play files
# and conference list.
qv_fuzz(playload playdb testsupport)
