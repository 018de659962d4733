{$APPTYPE CONSOLE}
var
  a, b: Int64;
begin
  ReadLn(a);
  ReadLn(b);
  WriteLn(a + b);
end.
