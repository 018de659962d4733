-- The version stamp, from which the upgrader knows what is left to do.
create or alter procedure GDATABASE_INFO returns (OUT_FIELD varchar(80), OUT_VALUE varchar(80)) as
begin
  OUT_FIELD = 'DATABASE_VERSION';
  OUT_VALUE = '2.3';
  suspend;
end^
