{$APPTYPE CONSOLE}
var
  a, b: Int64;
begin
  Assign(Input, 'input.txt');
  Reset(Input);
  ReadLn(a);
  ReadLn(b);
  WriteLn(a + b);
end.
